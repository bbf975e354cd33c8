#include "platform/sdl/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace cp {

void FrameStats::Add(double seconds) {
    times_.push_back(float(seconds * 1000));
    windowSeconds_ += seconds;
    ++windowFrames_;
    if (windowSeconds_ + 1e-9 < kReadoutSeconds) return;  // sums of 1/60 fall a hair short
    double mean = windowSeconds_ / windowFrames_;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms  %.0f fps", mean * 1000, 1 / mean);
    readout_ = text;
    windowSeconds_ = 0;
    windowFrames_ = 0;
}

std::string FrameStats::Summary() const {
    std::vector<float> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) { return sorted.empty() ? 0.0 : double(sorted[size_t(q * double(sorted.size() - 1) + 0.5)]); };
    double median = at(0.5);
    char line[128];
    std::snprintf(line, sizeof line, "fps median %.1f p95 %.2f worst %.2f frames %d", median > 0 ? 1000 / median : 0.0,
                  at(0.95), at(1), Frames());
    return line;
}

}  // namespace cp
