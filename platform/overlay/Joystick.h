#pragma once
#include <algorithm>

#include "platform/overlay/Control.h"
#include "platform/base/Event.h"

namespace cp {

// An on-screen stick. While held, the direction is the finger's offset from
// the centre over the radius (half the shorter side), clamped to the unit
// circle, in overlay axes (right and up as the screen shows them, whichever
// way the stick is turned); zero when released.
class Joystick : public Control {
public:
    float deadZone = 0;  // shorter deflections read as zero
    Event<> onPress;
    Event<> onRelease;

    Vec2 Direction() const { return direction_; }
    // Lets go as if the finger lifted (onRelease once); that finger no longer
    // drives the stick, even while it stays down.
    void ReleaseByCode() { ReleaseHolds(); }

    SeatRole Role() const override { return SeatRole::STICK; }
    Vec2 DeflectionPoint(Vec2 deflection) const override;
    void Draw(DrawList& list, const OverlayFrame& frame) const override;

protected:
    void OnHoldStart(Vec2) override { onPress(); }
    void OnHoldMove(Vec2 overlay) override;
    void OnHoldEnd(bool, bool) override;
    void OnReset() override { direction_ = {}; }

private:
    static float Radius(const OverlayFrame& f) { return 0.5f * std::min(f.size.x, f.size.y); }
    Vec2 direction_;
};

}  // namespace cp
