/*
 * Builds scale animations with the tween manager of the target's scene; a null target yields an
 * empty handle.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

TweenHandle Tweens::Pulse(Object* target, float peak, float half, int times, Ease ease) {
    if (!target) return {};
    TweenManager& tweens = target->scene().tweens();
    // One pair lasts twice `half`: Pulse(holder, 1.1f, 0.2f, 3) takes 3 * 0.4 = 1.2 seconds.
    return tweens.NewSequence(target)
        .Append(tweens.Scale(target, peak, half).SetEase(ease))
        .Append(tweens.Scale(target, 1.0f, half).SetEase(ease))
        .SetLoops(times);
}

TweenHandle Tweens::GrowIn(Object* target, float duration, Ease ease, Vec2 size) {
    if (!target) return {};
    // Must come before the tween's first pass, which takes the current scale as its start.
    target->SetLocalScale(0.0f);
    return target->scene().tweens().Scale(target, size, duration).SetEase(ease);
}

}  // namespace cp
