#include <gtest/gtest.h>

#include "platform/sdl/VsyncPacer.h"

using cp::VsyncPacer;

// Frames end on the ticks of a steady clock: an early one waits for the next tick, a late one for
// the tick after, and a long stall starts the clock again instead of rushing to catch up.
TEST(VsyncPacer, FramesEndOnTheTicksOfASteadyClock) {
    constexpr double kTick = 0.01;
    VsyncPacer pacer(kTick);
    EXPECT_EQ(pacer.DelayFor(5.0), 0);                  // the first frame sets the clock
    EXPECT_NEAR(pacer.DelayFor(5.004), 0.006, 1e-9);    // early: to 5.01
    EXPECT_NEAR(pacer.DelayFor(5.013), 0.007, 1e-9);    // to 5.02
    EXPECT_NEAR(pacer.DelayFor(5.0345), 0.0055, 1e-9);  // missed 5.03: to 5.04
    EXPECT_NEAR(pacer.DelayFor(5.05), 0, 1e-9);         // right on 5.05
    EXPECT_EQ(pacer.DelayFor(9.0), 0);                  // after a stall, from now on
    EXPECT_NEAR(pacer.DelayFor(9.001), 0.009, 1e-9);
}

TEST(VsyncPacer, NoPeriodNeverWaits) {
    VsyncPacer pacer(0);
    for (double t : {0.0, 0.001, 0.002}) EXPECT_EQ(pacer.DelayFor(t), 0);
}
