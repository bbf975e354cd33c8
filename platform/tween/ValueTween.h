#pragma once
#include <array>
#include <functional>

#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"

namespace cp {

// Eases one value of a target from its start to an end value. Every value
// fits four channels: a float, a Vec2 or a Color.
class ValueTween final : public Tween {
public:
    using Value = std::array<float, 4>;
    using Getter = std::function<Value()>;
    using Setter = std::function<void(const Value&)>;

    // Without a getter the start must be given with SetFrom.
    ValueTween(TweenId id, double duration, TweenTarget target, Value to, Getter get, Setter set);

    Ease ease = Ease::OUT_QUAD;
    // Start from this instead of the value found when the delay is over.
    void SetFrom(const Value& from);

    bool TargetAlive() const override { return target_.Alive(); }
    bool Targets(const Object* object) const override;

private:
    void Begin() override;
    void Seek(double a, double b) override;

    TweenTarget target_;
    Value from_{};
    Value to_;
    bool hasFrom_ = false;
    Getter get_;
    Setter set_;
};

}  // namespace cp
