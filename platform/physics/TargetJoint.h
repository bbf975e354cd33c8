#pragma once
#include "platform/physics/Joint.h"

class b2MouseJoint;

namespace cp {

// Pulls the anchor of its body towards a point of the world like a damped
// spring, with at most maxForce. Without a target set it holds the anchor
// where it was when built. The connected body plays no part.
class TargetJoint final : public Joint {
public:
    Vec2 Target() const { return target_; }
    void SetTarget(Vec2 world);
    float MaxForce() const { return maxForce_; }
    void SetMaxForce(float force);
    float Frequency() const { return frequency_; }  // Hz
    void SetFrequency(float hertz);
    float DampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

protected:
    b2Joint* Create(b2World& world, const Frame& frame) override;
    void MassChanged() override { Tune(); }

private:
    b2MouseJoint* Mouse() const;
    void Tune();

    Vec2 target_;
    bool targetSet_ = false;
    float maxForce_ = 1000;
    float frequency_ = 5;
    float dampingRatio_ = 1;
};

}  // namespace cp
