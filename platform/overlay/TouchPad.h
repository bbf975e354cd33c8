#pragma once
#include "platform/overlay/Control.h"
#include "platform/base/Event.h"

namespace cp {

// An on-screen pad. While a finger is on it, Position() is that finger's
// offset from the centre with each axis clamped at the pad's edge and scaled
// so the edge is 1, in overlay axes; (0, 0) after release.
class TouchPad : public Control {
public:
    Event<> onPress;
    Event<> onRelease;

    Vec2 Position() const { return position_; }

    SeatRole Role() const override { return SeatRole::STICK; }
    Vec2 DeflectionPoint(Vec2 deflection) const override;
    void Draw(DrawList& list, const OverlayFrame& frame) const override;

protected:
    void OnHoldStart(Vec2) override { onPress(); }
    void OnHoldMove(Vec2 overlay) override;
    void OnHoldEnd(bool, bool) override;
    void OnReset() override { position_ = {}; }

private:
    Vec2 position_;
};

}  // namespace cp
