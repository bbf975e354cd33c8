/*
 * Measures the finger in the stick's own axes, stores the result in overlay axes, and turns it
 * back for drawing.
 */
#include "platform/overlay/Joystick.h"

#include "platform/overlay/WidgetPaint.h"

namespace cp {

void Joystick::OnHoldMove(Vec2 overlay) {
    OverlayFrame f = Frame();
    float r = Radius(f);
    if (r <= 0) return;
    Vec2 v = (f.ToLocal(overlay) - f.LocalCentre()) / r;
    float len = v.Length();
    if (len > 1) v = v / len;
    // Past the dead zone the deflection is not rescaled: with deadZone 0.2, a length of 0.19 reads
    // as zero and 0.2 as 0.2.
    direction_ = len < deadZone ? Vec2{} : f.DirectionToOverlay(v);
}

void Joystick::OnHoldEnd(bool, bool) {
    direction_ = {};
    onRelease();
}

Vec2 Joystick::DeflectionPoint(Vec2 deflection) const {
    OverlayFrame f = Frame();
    return f.toOverlay.Apply(f.LocalCentre() + f.DirectionToLocal(deflection) * Radius(f));
}

void Joystick::Draw(DrawList& list, const OverlayFrame& frame) const {
    WidgetPaint::Stick(list, frame, Seat(), frame.DirectionToLocal(direction_), IsHeld());
}

}  // namespace cp
