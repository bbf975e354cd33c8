/*
 * Steers a pad's cursor in window fractions, kept within 0..1.
 */
#include "platform/input/PadCursor.h"

#include <algorithm>

namespace cp {

void PadCursor::Steer(Vec2 deflection, float dt, float aspect) {
    // Speed is in window heights, so x is divided by the aspect: at 2:1, 0.9 becomes 0.45 widths
    // per second.
    window.x = std::clamp(window.x + deflection.x * kSpeed * dt / std::max(aspect, 0.1f), 0.0f, 1.0f);
    window.y = std::clamp(window.y - deflection.y * kSpeed * dt, 0.0f, 1.0f);
}

}  // namespace cp
