/*
 * Moves up to four floats from a start to an end value along an ease curve, writing each step
 * through the setter.
 */
#include "platform/tween/ValueTween.h"

namespace cp {

ValueTween::ValueTween(TweenId id, double duration, TweenTarget target, Value to, Getter get, Setter set)
    : Tween(id, duration), target_(target), to_(to), get_(std::move(get)), set_(std::move(set)) {}

void ValueTween::SetFrom(const Value& from) {
    from_ = from;
    hasFrom_ = true;
}

bool ValueTween::Targets(const Object* object) const { return object && target_.object() == object; }

void ValueTween::Begin() {
    // Without SetFrom the getter is called here, so it must not be empty.
    if (!hasFrom_) from_ = get_();
}

void ValueTween::Seek(double, double b) {
    // A zero duration counts as finished, which avoids dividing by it.
    float k = Easing::Evaluate(ease, duration_ > 0 ? static_cast<float>(b / duration_) : 1.0f);
    // Weighted on both ends, so that k = 1 lands exactly on the target.
    Value v;
    for (size_t i = 0; i < v.size(); ++i) v[i] = (1 - k) * from_[i] + k * to_[i];
    set_(v);
}

}  // namespace cp
