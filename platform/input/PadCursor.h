#pragma once
#include "platform/base/PointerId.h"
#include "platform/base/Vec2.h"

namespace cp {

// The pointer a gamepad steers while no seat has a control of its own (the
// menus): the left stick moves it over the window, A presses what is under
// it as a finger would. Window fractions, top-left origin.
class PadCursor {
public:
    // Window heights per second at full deflection.
    static constexpr float kSpeed = 0.9f;

    Vec2 window{0.5f, 0.5f};
    bool shown = false;
    bool pressed = false;

    // Moves by `deflection` (y up) for `dt` seconds in a window `aspect` wide per unit of height.
    void Steer(Vec2 deflection, float dt, float aspect);
    // Each pad's own finger id, clear of the mouse's, the keyboard's and the pads' seat pointers.
    static PointerId IdOf(int pad) { return -100 - PointerId(pad); }
};

}  // namespace cp
