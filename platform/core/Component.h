#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Contact.h"
#include "platform/base/Handle.h"
#include "platform/time/Routine.h"
#include "platform/time/Scheduler.h"

namespace cp {

class Object;
class Scene;
class Engine;
struct Clock;

// Behaviour attached to an object. The scene calls the hooks in this order:
// Awake when created (before the creator's next line; inside a template, once
// the whole template is built), OnEnable, Start before its first frame (so the
// creator has set it up by then), then FixedUpdate per physics step, Update
// and LateUpdate per frame, contacts after each step, OnDisable, OnDestroy.
class Component : public Alive {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;
    const Clock& time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyPending_; }

    template <class T>
    T* GetComponent() const;

    // A routine that stops when this component is destroyed or its object switched off.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Left as they are, these mark themselves so the scene stops calling them.
    virtual void FixedUpdate() { idle_ |= kIdleFixedUpdate; }
    virtual void Update() { idle_ |= kIdleUpdate; }
    virtual void LateUpdate() { idle_ |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}

private:
    friend class Object;
    friend class Scene;

    static constexpr uint8_t kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
    static constexpr uint8_t kIdleAll = kIdleFixedUpdate | kIdleUpdate | kIdleLateUpdate;

    Object* object_ = nullptr;
    // Per-frame hooks this class does not override, learnt on their first call.
    uint8_t idle_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
};

}  // namespace cp
