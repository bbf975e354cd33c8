#pragma once
#include "platform/base/PointerId.h"
#include "platform/base/Vec2.h"

namespace cp {

// The first finger (or the mouse) on the game itself, not on the overlay:
// what a game reads as "the pointer". It stays the same finger until that
// finger lifts; another finger still down becomes the pointer the frame after.
struct PrimaryPointer {
    bool down = false;  // went down this frame
    bool held = false;  // is down now
    bool up = false;    // lifted this frame
    PointerId id = 0;
    Vec2 window;   // 0..1 over the output, top-left origin
    Vec2 overlay;  // overlay units
    Vec2 world;    // through the main camera at the start of the frame
};

}  // namespace cp
