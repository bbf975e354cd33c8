#pragma once
#include "platform/physics/Joint.h"

class b2DistanceJoint;

namespace cp {

// Keeps the anchors at a fixed distance, or, as a rope, at most that far.
// Unless set, the distance is measured when the joint is first built.
class DistanceJoint : public Joint {
public:
    float Distance() const { return distance_; }
    void SetDistance(float metres);
    bool MaxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool rope);

protected:
    b2Joint* Create(b2World& world, const Frame& frame) override;
    void MassChanged() override { Configure(); }
    // Lays the length limits and stiffness on the built joint.
    virtual void Configure(b2DistanceJoint& joint) const;
    void Configure();

private:
    float distance_ = 1;
    bool distanceSet_ = false;
    bool maxDistanceOnly_ = false;
};

}  // namespace cp
