#pragma once
#include "platform/tween/Easing.h"
#include "platform/tween/TweenHandle.h"
#include "platform/base/Vec2.h"

namespace cp {

class Object;

// The game's recurring motions, made with the target's own scene tweens.
namespace Tweens {

// Scale to `peak`, then back to 1, each way over `half` seconds; `times` such
// pairs. The score pulse is Pulse(holder, 1.1f, 0.2f).
TweenHandle Pulse(Object* target, float peak, float half, int times = 1, Ease ease = Ease::OUT_QUAD);

// Set to scale 0 at once, then grow to `size` over `duration`, with a slight
// overshoot by default: how panels and buttons appear.
TweenHandle GrowIn(Object* target, float duration, Ease ease = Ease::OUT_BACK, Vec2 size = {1, 1});

}  // namespace Tweens

}  // namespace cp
