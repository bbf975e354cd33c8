/*
 * Plays an endless scale pulse on the target, or on the component's own object when none is set.
 * Start schedules StartPulse after a random delay and keeps the call's id, so that OnDestroy can
 * cancel a pulse that has not begun yet.
 */
#include "panels/LoopAnimation.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void LoopAnimation::Start() {
    if (!target) target = &object();
    pending_ = delay_.Execute(engine().random().Range(0.0f, 0.5f), [this](const DelayExecuter::Parameters&) {
        pending_ = {};
        StartPulse();
    });
}

void LoopAnimation::OnDestroy() { delay_.StopExecute(pending_); }

void LoopAnimation::StartPulse() {
    Object* o = target.Get();
    if (!o || type != Type::ZOOM_IN_OUT) return;
    TweenManager& tweens = scene().tweens();
    // The scale at this moment is the base of the whole pulse: from 1, the default factors swing
    // it between 1.2 and 1.
    Vec2 s = o->LocalScale();
    // Drawn once, outside the sequence, so the same rest repeats in every loop.
    float rest = float(engine().random().Range(1, 3));
    tweens.NewSequence(o)
        .Append(tweens.Scale(o, s * maxScaleFactor, 0.2f).SetEase(Ease::IN_OUT_BOUNCE))
        .Append(tweens.Scale(o, s * minScaleFactor, 0.2f).SetEase(Ease::IN_OUT_BOUNCE))
        .AppendInterval(2)
        .Append(tweens.Scale(o, s * maxScaleFactor, 0.2f))
        .AppendInterval(rest)
        .Append(tweens.Scale(o, s * minScaleFactor, 0.2f))
        .SetLoops(-1);
}

}  // namespace cp
