#pragma once

namespace cp {

// The standard easing curves. Each family comes as IN, OUT and IN_OUT, in that order.
enum class Ease {
    LINEAR,
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_QUART, OUT_QUART, IN_OUT_QUART,
    IN_QUINT, OUT_QUINT, IN_OUT_QUINT,
    IN_SINE, OUT_SINE, IN_OUT_SINE,
    IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
    IN_CIRC, OUT_CIRC, IN_OUT_CIRC,
    IN_BACK, OUT_BACK, IN_OUT_BACK,
    IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
    IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE,
};

namespace Easing {

// Eased progress for t in 0..1 (clamped). Exactly 0 at 0 and 1 at 1 for every
// curve, so a tween lands on its target; BACK and ELASTIC leave 0..1 in between.
float Evaluate(Ease ease, float t);

}  // namespace Easing

}  // namespace cp
