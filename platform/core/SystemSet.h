#pragma once
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace cp {

// The subsystems something owns, each found by its type. They are made by the
// layer that knows them, so the owner needs only their names: lookups cast
// from a stored pointer to the type asked for, which needs no full definition.
// Freed last added first.
template <class Base>
class SystemSet {
public:
    SystemSet() = default;
    SystemSet(const SystemSet&) = delete;
    SystemSet& operator=(const SystemSet&) = delete;
    ~SystemSet() { Clear(); }

    // Found later as T (give T to file a system under an interface it implements).
    template <class T, class Made>
    T& Add(std::unique_ptr<Made> system) {
        T& typed = *system;
        entries_.push_back({KeyOf<T>(), static_cast<void*>(&typed), std::unique_ptr<Base>(std::move(system))});
        return typed;
    }
    template <class T>
    T* Find() const {
        for (auto& e : entries_)
            if (e.key == KeyOf<T>()) return static_cast<T*>(e.typed);
        return nullptr;
    }
    // For what the owner cannot run without; a missing one is a wiring fault.
    template <class T>
    T& Get(const char* name) const {
        T* found = Find<T>();
        if (!found) {
            Log::Error(std::string("No ") + name + " was set up");
            std::abort();
        }
        return *found;
    }
    template <class F>
    void ForEach(F&& fn) const {
        for (auto& e : entries_) fn(*e.owned);
    }
    void Clear() {
        while (!entries_.empty()) entries_.pop_back();
    }

private:
    using Key = const void*;
    template <class T>
    static Key KeyOf() {
        static const char key = 0;
        return &key;
    }
    struct Entry {
        Key key;
        void* typed;
        std::unique_ptr<Base> owned;
    };

    std::vector<Entry> entries_;
};

}  // namespace cp
