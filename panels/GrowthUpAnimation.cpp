/*
 * Replays the entrance at each switch-on, first dropping tweens already on the object so that they
 * cannot fight over its scale.
 */
#include "panels/GrowthUpAnimation.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void GrowthUpAnimation::OnEnable() {
    Object& o = object();
    scene().tweens().KillAll(&o);
    o.SetLocalScale(0);
    scene().tweens().Scale(&o, 1.0f, duration).SetDelay(delay).SetEase(ease).SetRealTime(realTime);
}

}  // namespace cp
