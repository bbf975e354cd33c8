#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/FrameStats.h"

using namespace cp;

// The rate is the median of the half-second rates (of the whole run before the first); times are per frame.
TEST(FrameStats, SummarisesMedianTailAndWorst) {
    struct Case {
        std::vector<double> milliseconds;
        const char* summary;
    };
    std::vector<double> steadyWithHitch(99, 5.0);
    steadyWithHitch.push_back(50);
    std::vector<double> tail;
    for (int i = 1; i <= 100; ++i) tail.push_back(i);
    // A pipelined renderer: every other frame only queues its drawing.
    std::vector<double> alternating;
    for (int i = 0; i < 100; ++i) alternating.insert(alternating.end(), {3, 11});
    const Case cases[] = {
        {{}, "fps median 0.0 p95 0.00 worst 0.00 frames 0"},
        {{10}, "fps median 100.0 p95 10.00 worst 10.00 frames 1"},
        {{20, 10, 30}, "fps median 50.0 p95 30.00 worst 30.00 frames 3"},
        {steadyWithHitch, "fps median 183.5 p95 5.00 worst 50.00 frames 100"},
        {tail, "fps median 14.6 p95 95.00 worst 100.00 frames 100"},
        {alternating, "fps median 142.9 p95 11.00 worst 11.00 frames 200"},
        // Times between the steps the tail is counted in, and slower than it counts.
        {{16.666, 16.7, 16.734}, "fps median 59.9 p95 16.73 worst 16.73 frames 3"},
        {{200, 300}, "fps median 4.0 p95 300.00 worst 300.00 frames 2"},
    };
    for (const Case& c : cases) {
        FrameStats stats;
        for (double ms : c.milliseconds) stats.Add(ms / 1000);
        EXPECT_EQ(stats.Summary(), c.summary);
    }
}

TEST(FrameStats, ReadoutIsTheMeanOfEachHalfSecond) {
    FrameStats stats;
    for (int i = 0; i < 29; ++i) stats.Add(1.0 / 60);
    EXPECT_EQ(stats.Readout(), "") << "not half a second yet";
    stats.Add(1.0 / 60);
    EXPECT_EQ(stats.Readout(), "16.7 ms  60 fps");
    for (int i = 0; i < 50; ++i) stats.Add(0.01);
    EXPECT_EQ(stats.Readout(), "10.0 ms  100 fps");
}
