#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/OwnedCall.h"

namespace cp {

// A multicast callback. Every handler belongs to an owner (the component or
// object whose members it touches) and is dropped, never called, once that
// owner is gone. It starts with no handlers, so raising it is always safe;
// handlers added while it is being raised hear the next raise, and one
// removed while it is being raised (or whose event is freed) is not called any more.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = size_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    Token Add(const Alive& owner, Handler h) {
        std::erase_if(entries_, [](const auto& e) { return !e->call.Live(); });
        entries_.push_back(std::make_shared<Entry>(Entry{nextToken_, OwnedCall<Args...>(owner, std::move(h))}));
        return nextToken_++;
    }
    void Remove(Token t) {
        for (auto& e : entries_)
            if (e->token == t) e->removed = true;
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    bool Empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->call.Live(); });
    }

    void operator()(Args... args) const {
        // A handler may add, remove, or free this event; the snapshot keeps each entry alive.
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (!e->removed) e->call(args...);
    }

private:
    struct Entry {
        Token token;
        OwnedCall<Args...> call;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
    Token nextToken_ = 1;
};

}  // namespace cp
