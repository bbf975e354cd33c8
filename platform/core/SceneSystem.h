#pragma once

namespace cp {

// A subsystem a scene owns and runs (its physics world, its tweens), made by
// the engine above core. The scene calls FixedStep in each physics step after
// every FixedUpdate and before that step's routines, and Frame once a frame
// after the timers and routines and before LateUpdate; systems in the order
// they were added.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    virtual void FixedStep(float dt) { (void)dt; }
    virtual void Frame(float dt, float unscaledDt) { (void)dt, (void)unscaledDt; }
};

}  // namespace cp
