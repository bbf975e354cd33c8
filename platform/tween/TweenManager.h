#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Handle.h"
#include "platform/core/SceneSystem.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/ValueTween.h"
#include "platform/base/Vec2.h"

namespace cp {

class Scene;
class Object;

// Makes and runs the scene's tweens, once a frame after the timers. A tween
// starts on the first pass after it was made, takes its start value when its
// delay is over, and is dropped silently (no callback) once its target is
// destroyed; a callback is dropped as well once its own owner is gone.
// Callbacks may make, kill and destroy freely: tweens made during a pass
// start with the next one, and ended tweens are freed after it.
class TweenManager final : public Alive, public SceneSystem {
public:
    explicit TweenManager(Scene& scene);
    ~TweenManager() override;

    // An object's local scale, world or local position, local rotation in degrees.
    TweenHandle Scale(Object* target, Vec2 to, float duration);
    TweenHandle Scale(Object* target, float to, float duration);
    TweenHandle Move(Object* target, Vec2 worldTo, float duration);
    TweenHandle MoveLocal(Object* target, Vec2 to, float duration);
    TweenHandle Rotate(Object* target, float localDegrees, float duration);
    // A Color field that lives on its owner: all four channels, or the alpha alone.
    TweenHandle Tint(TweenTarget owner, Color* field, Color to, float duration);
    TweenHandle Fade(TweenTarget owner, Color* field, float alpha, float duration);
    // Anything else, through a setter called only while its owner lives.
    TweenHandle Float(TweenTarget owner, float from, float to, float duration, std::function<void(float)> set);
    TweenHandle Vector(TweenTarget owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set);
    // An empty sequence. With an owner it dies with it as well as with its tweens' targets.
    TweenHandle NewSequence(TweenTarget owner = {});

    // Every tween of that object, the sequences holding one included.
    void KillAll(const Object* target);
    // Tweens held, those inside sequences included.
    size_t Count() const { return tweens_.size(); }

    void Update(float dt, float unscaledDt);
    void Frame(float dt, float unscaledDt) override { Update(dt, unscaledDt); }

private:
    friend class TweenHandle;

    Tween* Find(TweenId id) const;
    TweenHandle Add(std::unique_ptr<Tween> tween);
    TweenHandle AddValue(TweenTarget target, float duration, ValueTween::Value to, ValueTween::Getter get,
                         ValueTween::Setter set);
    void FreeEnded();

    std::vector<std::unique_ptr<Tween>> tweens_;  // in order of their ids
    TweenId nextId_ = 1;
};

}  // namespace cp
