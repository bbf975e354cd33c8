/*
 * Collects frame times and condenses them into a live readout and a closing summary. Add feeds a
 * histogram for the percentile and a running window that, once half a second long, yields one rate
 * and a new readout text. Summary takes its median from those rates and its 95th percentile from
 * the histogram.
 */
#include "platform/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cp {

void FrameStats::Add(double seconds) {
    double ms = seconds * 1000;
    // A frame of 16.67 ms lands in step 1667; from step 10000 (100 ms) on, times go to slow_.
    long step = std::lround(ms * kStepsPerMs);
    if (step >= 0 && step < long(counts_.size()))
        ++counts_[size_t(step)];
    else
        slow_.push_back(float(ms));
    worst_ = std::max(worst_, float(ms));
    ++frames_;
    totalSeconds_ += seconds;
    windowSeconds_ += seconds;
    ++windowFrames_;
    if (windowSeconds_ + 1e-9 < kReadoutSeconds) return;  // sums of 1/60 fall a hair short
    double mean = windowSeconds_ / windowFrames_;
    windowRates_.push_back(1 / mean);
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms  %.0f fps", mean * 1000, 1 / mean);
    readout_ = text;
    windowSeconds_ = 0;
    windowFrames_ = 0;
}

// The time of the frame at `rank` (from 0) among all of them, fastest first.
double FrameStats::TimeAtRank(size_t rank) const {
    // With counts of 2 and 3, rank 3 passes the first step, becomes 1 and falls in the second:
    // 0.01 ms.
    for (size_t i = 0; i < counts_.size(); ++i) {
        if (rank < counts_[i]) return double(i) / kStepsPerMs;
        rank -= counts_[i];
    }
    std::vector<float> slow = slow_;
    std::sort(slow.begin(), slow.end());
    return rank < slow.size() ? double(slow[rank]) : double(worst_);
}

std::string FrameStats::Summary() const {
    // Nearest rank: 101 frames give 95.5, cut to rank 95.
    double p95 = frames_ ? TimeAtRank(size_t(0.95 * double(frames_ - 1) + 0.5)) : 0;
    std::vector<double> rates = windowRates_;
    if (rates.empty() && totalSeconds_ > 0) rates.push_back(Frames() / totalSeconds_);
    std::sort(rates.begin(), rates.end());
    size_t n = rates.size();
    double rate = n == 0 ? 0 : n % 2 ? rates[n / 2] : (rates[n / 2 - 1] + rates[n / 2]) / 2;
    char line[128];
    std::snprintf(line, sizeof line, "fps median %.1f p95 %.2f worst %.2f frames %d", rate, p95, double(worst_),
                  Frames());
    return line;
}

}  // namespace cp
