/*
 * Tunes a distance joint as a damped spring: the setters store their value and rerun Configure,
 * which derives stiffness and damping from both bodies' masses.
 */
#include "platform/physics/SpringJoint.h"

#include "platform/physics/Box2DBridge.h"

namespace cp {

void SpringJoint::Configure(b2DistanceJoint& j) const {
    if (frequency_ <= 0) {
        DistanceJoint::Configure(j);
        return;
    }
    float stiffness, damping;
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, j.GetBodyA(), j.GetBodyB());
    j.SetLength(Distance());
    // With the limits wide open, only the spring pulls the length back to Distance().
    j.SetMaxLength(b2_maxFloat);
    j.SetMinLength(0);
    j.SetStiffness(stiffness);
    j.SetDamping(damping);
}

void SpringJoint::SetFrequency(float hertz) {
    frequency_ = hertz;
    Configure();
}

void SpringJoint::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    Configure();
}

}  // namespace cp
