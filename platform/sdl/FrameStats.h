#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cp {

// The frame times of a run, from one presented frame to the next: the live
// readout of --fps and the line printed when the run ends.
class FrameStats {
public:
    static constexpr double kReadoutSeconds = 0.5;

    void Add(double seconds);
    int Frames() const { return frames_; }
    // "fps median F p95 MS worst MS frames N": F the median of the half-second rates the readout
    // showed (of the whole run while none is complete), then frame times in milliseconds. A rate
    // over whole windows holds when a pipelined renderer makes frames alternate short and long.
    std::string Summary() const;
    // The mean of the last half second, as "7.1 ms  141 fps"; empty until the first half second is in.
    const std::string& Readout() const { return readout_; }

private:
    // Frame times counted in steps of 1/kStepsPerMs ms up to kHistogramMs, slower ones kept
    // as they are: a run of thousands of frames a second keeps the same few kilobytes.
    static constexpr int kStepsPerMs = 100;
    static constexpr int kHistogramMs = 100;
    double TimeAtRank(size_t rank) const;

    std::vector<uint32_t> counts_ = std::vector<uint32_t>(kStepsPerMs * kHistogramMs);
    std::vector<float> slow_;  // milliseconds, each beyond the histogram
    float worst_ = 0;
    int frames_ = 0;
    std::vector<double> windowRates_;  // frames per second of each complete half second
    double totalSeconds_ = 0;
    double windowSeconds_ = 0;
    int windowFrames_ = 0;
    std::string readout_;
};

}  // namespace cp
