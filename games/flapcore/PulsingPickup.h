#pragma once
#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

namespace cp {

// Something lying about to be collected (a gem, a piece of food). It pulses
// where it lies, scaling to `peak` times its size and back over `half`
// seconds each way at constant speed, `pulses` times (-1: until taken). Only
// the first that takes it gets it, even when two touch it in the same step.
class PulsingPickup : public Component {
public:
    float peak = 1.5f;
    float half = 0.5f;
    int pulses = -1;
    TweenHandle s;  // the running pulse

    void Start() override;
    // True for the first taker only; the pulse stops.
    bool Take();
    bool Taken() const { return taken_; }

private:
    bool taken_ = false;
};

}  // namespace cp
