#pragma once
#include <functional>

#include "platform/base/Color.h"
#include "platform/tween/Easing.h"
#include "platform/base/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/base/Vec2.h"

namespace cp {

class TweenManager;
class ValueTween;
class Sequence;

// A weak reference to a tween, with the fluent set-up calls. Safe to keep and
// call after the tween has ended or its scene is gone: it then does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager& manager, TweenId id);

    TweenId id() const { return id_; }
    // Not yet finished, not killed, its target still there.
    bool IsActive() const;
    // Stops where it is, without its completion callback.
    void Kill();
    TweenHandle& Pause();
    TweenHandle& Resume();

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    // count -1 loops until killed.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::RESTART);
    // Runs on unscaled time, so it goes on while the game is paused.
    TweenHandle& SetRealTime(bool on = true);
    // The start value instead of the one found when the delay is over. A float
    // fills every channel: a uniform scale, an angle, an alpha.
    TweenHandle& From(float value);
    TweenHandle& From(Vec2 value);
    TweenHandle& From(Color value);
    // Callbacks belong to an owner (whose members they touch) and are dropped
    // once it is gone, as they are with the tween's target.
    TweenHandle& OnComplete(const Alive& owner, std::function<void()> fn);
    TweenHandle& OnUpdate(const Alive& owner, std::function<void()> fn);

    // Sequences only; set a tween up before it goes in.
    TweenHandle& Append(const TweenHandle& tween);
    TweenHandle& Join(const TweenHandle& tween);
    TweenHandle& AppendInterval(float seconds);
    TweenHandle& AppendCallback(const Alive& owner, std::function<void()> fn);

private:
    Tween* Get() const;
    ValueTween* Value() const;
    Sequence* AsSequence() const;
    Tween* StepOf(const TweenHandle& tween) const;

    Handle<TweenManager> manager_;
    TweenId id_ = 0;
};

}  // namespace cp
