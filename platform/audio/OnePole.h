#pragma once
#include <algorithm>
#include <cmath>

namespace cp {

// One-pole low- or high-pass by the bilinear transform, so the high-pass lets
// the top octave through whole; coefficients change only when the cutoff moves.
// Keeps its state between calls, so a signal may pass through a block at a time.
class OnePole {
public:
    OnePole(bool highPass, int rate) : highPass_(highPass), rate_(float(rate)) {}

    float Step(float x, float fc) {
        if (fc != fc_) {
            fc_ = fc;
            float k = std::tan(3.14159265359f * std::min(fc, 0.45f * rate_) / rate_);
            a1_ = (k - 1) / (k + 1);
            b0_ = highPass_ ? 1 / (1 + k) : k / (1 + k);
        }
        float y = b0_ * (x + (highPass_ ? -x1_ : x1_)) - a1_ * y1_;
        x1_ = x;
        y1_ = y;
        return y;
    }

private:
    bool highPass_;
    float rate_;
    float fc_ = -1, a1_ = 0, b0_ = 0, x1_ = 0, y1_ = 0;
};

}  // namespace cp
