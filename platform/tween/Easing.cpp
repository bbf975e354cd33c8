#include "platform/tween/Easing.h"

#include <cmath>

#include "platform/base/Vec2.h"

namespace cp {

namespace {

constexpr float kBackOvershoot = 1.70158f;
// The in-out curves of these two families use their own constants.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kInOutElasticPeriod = 2 * kPi / 4.5f;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Elastic(float t, float phase, float period) {
    return -std::exp2(10 * t - 10) * std::sin((10 * t - phase) * period);
}

// Four parabolas, each bounce a quarter as high as the one before.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [&](float centre, float floor) { return n * (t - centre / d) * (t - centre / d) + floor; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// The IN curve of a family (named by its IN member); OUT and IN_OUT are made of it.
float In(Ease family, float t, bool forInOut) {
    switch (family) {
        case Ease::IN_QUAD: return t * t;
        case Ease::IN_CUBIC: return Power(t, 3);
        case Ease::IN_QUART: return Power(t, 4);
        case Ease::IN_QUINT: return Power(t, 5);
        case Ease::IN_SINE: return 1 - std::cos(t * kPi / 2);
        case Ease::IN_EXPO: return std::exp2(10 * t - 10);
        case Ease::IN_CIRC: return 1 - std::sqrt(1 - t * t);
        case Ease::IN_BACK: return Back(t, forInOut ? kInOutBackOvershoot : kBackOvershoot);
        case Ease::IN_ELASTIC:
            return forInOut ? Elastic(t, 11.125f, kInOutElasticPeriod) : Elastic(t, 10.75f, kElasticPeriod);
        default: return 1 - OutBounce(1 - t);  // IN_BOUNCE
    }
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::LINEAR) return t;
    int index = static_cast<int>(ease) - 1;
    auto family = static_cast<Ease>(1 + index / 3 * 3);
    switch (index % 3) {
        case 0: return In(family, t, false);
        case 1: return 1 - In(family, 1 - t, false);
        default: return t < 0.5f ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
    }
}

}  // namespace cp
