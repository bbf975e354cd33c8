#pragma once
#include <mutex>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace cp {

// One component of a type per program. `T` names itself with `kTypeName`.
// A second one destroys its own object as it is made. Asking for the instance
// finds the registered one, else one in the scene, else makes one; once the
// program is quitting there is none.
template <class T>
class Singleton : public Component {
public:
    // Detached from its parent when registered, to live beside the scene's tree.
    bool dontDestroy = false;
    static inline bool applicationIsQuitting = false;

    // The registered instance, or none.
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> lock(Mutex());
        return Registered().Get();
    }
    // The registered instance, else one found in or added to `scene`.
    static T* Instance(Scene& scene) {
        std::lock_guard<std::recursive_mutex> lock(Mutex());
        if (applicationIsQuitting) {
            Log::Warning(std::string("[Singleton] Instance '") + T::kTypeName + "' already destroyed. Returning null.");
            return nullptr;
        }
        if (T* t = Registered().Get()) return t;
        if (T* found = scene.Root().GetComponentInChildren<T>(true)) return found;
        Object* o = scene.CreateObject(std::string(T::kTypeName) + " (Singleton)");
        return o->AddComponent<T>();
    }

    // False for a newcomer that found another instance registered.
    bool IsTheInstance() const { return Registered().Get() == static_cast<const T*>(this); }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (Registered() && !(Registered() == self)) {
            object().Destroy();
            return;
        }
        Registered() = self;
        if (dontDestroy) object().SetParent(nullptr);
    }
    void OnDestroy() override {
        if (!IsTheInstance()) return;
        if (engine().QuitRequested()) applicationIsQuitting = true;
        Registered().Reset();
    }

private:
    static Handle<T>& Registered() {
        static Handle<T> registered;
        return registered;
    }
    static std::recursive_mutex& Mutex() {
        static std::recursive_mutex m;
        return m;
    }
};

}  // namespace cp
