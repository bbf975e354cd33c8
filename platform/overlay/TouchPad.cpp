/*
 * Maps the finger to a fraction of the pad's half size on each axis, keeps it in overlay axes, and
 * maps it back to draw the dot.
 */
#include "platform/overlay/TouchPad.h"

#include <algorithm>

#include "platform/overlay/WidgetPaint.h"

namespace cp {

namespace {

Vec2 ClampAxes(Vec2 v) { return {std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f)}; }

}  // namespace

void TouchPad::OnHoldMove(Vec2 overlay) {
    OverlayFrame f = Frame();
    Vec2 half = f.size * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    Vec2 offset = f.ToLocal(overlay) - f.LocalCentre();
    // On a 400 x 200 pad, an offset of (100, 100) becomes (0.5, 1).
    Vec2 local = ClampAxes({offset.x / half.x, offset.y / half.y});
    // Turned by other than quarter turns, the axes mix; each still stays within -1..1.
    position_ = ClampAxes(f.DirectionToOverlay(local));
}

void TouchPad::OnHoldEnd(bool, bool) {
    // Cleared first, so an onRelease listener that reads Position() gets zero.
    position_ = {};
    onRelease();
}

Vec2 TouchPad::DeflectionPoint(Vec2 deflection) const {
    OverlayFrame f = Frame();
    // The way back from OnHoldMove: (1, 0) on an unturned 400-wide pad lands 200 right of its
    // centre.
    return f.toOverlay.Apply(f.LocalCentre() + Vec2::Scale(f.DirectionToLocal(deflection), f.size * 0.5f));
}

void TouchPad::Draw(DrawList& list, const OverlayFrame& frame) const {
    WidgetPaint::Pad(list, frame, Seat(), frame.DirectionToLocal(position_), IsHeld());
}

}  // namespace cp
