#pragma once
#include "platform/physics/DistanceJoint.h"

namespace cp {

// A distance joint that stretches and swings back like a damped spring; with
// a frequency of 0 it is rigid.
class SpringJoint final : public DistanceJoint {
public:
    float Frequency() const { return frequency_; }  // Hz
    void SetFrequency(float hertz);
    float DampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

protected:
    using DistanceJoint::Configure;
    void Configure(b2DistanceJoint& joint) const override;

private:
    float frequency_ = 2;
    float dampingRatio_ = 0;
};

}  // namespace cp
