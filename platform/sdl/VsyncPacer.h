#pragma once

namespace cp {

// Holds frames to the display's refresh where the driver cannot wait for it itself (a software
// rasteriser on a virtual display swaps at once): each frame ends on the next tick of a steady
// clock of that period, and a late frame on the tick after it, as a real vsync would.
class VsyncPacer {
public:
    explicit VsyncPacer(double periodSeconds) : period_(periodSeconds) {}

    // Seconds to wait, at time `now`, before the frame may be shown; moves on to the next tick.
    double DelayFor(double now);

private:
    // A pause this long (a stall, a debugger) starts the clock afresh rather than rushing to catch up.
    static constexpr double kRestartSeconds = 1;

    double period_;
    double lastTick_ = -1;  // none yet
};

}  // namespace cp
