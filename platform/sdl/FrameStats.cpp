#include "platform/sdl/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace cp {

void FrameStats::Add(double seconds) {
    times_.push_back(float(seconds * 1000));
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

std::string FrameStats::Summary() const {
    std::vector<float> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) { return sorted.empty() ? 0.0 : double(sorted[size_t(q * double(sorted.size() - 1) + 0.5)]); };
    std::vector<double> rates = windowRates_;
    if (rates.empty() && totalSeconds_ > 0) rates.push_back(Frames() / totalSeconds_);
    std::sort(rates.begin(), rates.end());
    size_t n = rates.size();
    double rate = n == 0 ? 0 : n % 2 ? rates[n / 2] : (rates[n / 2 - 1] + rates[n / 2]) / 2;
    char line[128];
    std::snprintf(line, sizeof line, "fps median %.1f p95 %.2f worst %.2f frames %d", rate, at(0.95), at(1), Frames());
    return line;
}

}  // namespace cp
