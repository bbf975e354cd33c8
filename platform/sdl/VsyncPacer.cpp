/*
 * Rounds each frame's end up to a tick counted from the previous one, so waits do not drift.
 */
#include "platform/sdl/VsyncPacer.h"

#include <algorithm>
#include <cmath>

namespace cp {

double VsyncPacer::DelayFor(double now) {
    if (period_ <= 0) return 0;
    if (lastTick_ < 0 || now - lastTick_ > kRestartSeconds) {
        lastTick_ = now;
        return 0;
    }
    // With period 0.02, last tick 10 and now 10.03, 1.5 rounds up to 2: due at 10.04, wait 0.01.
    // The tiny subtraction stops rounding error from costing a whole tick.
    double ticks = std::max(1.0, std::ceil((now - lastTick_) / period_ - 1e-9));
    double due = lastTick_ + ticks * period_;
    lastTick_ = due;
    return due - now;
}

}  // namespace cp
