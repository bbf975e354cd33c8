/*
 * Drives a hinge held by handle, looked up on each call, so calls without a hinge do nothing.
 */
#include "games/ballcore/MotorHinge.h"

namespace cp {

void MotorHinge::Take(HingeJoint* hinge) {
    hinge_ = hinge;
    if (!hinge) return;
    // Read before the next line overwrites the hinge's speed with 0.
    templateSpeed_ = hinge->MotorSpeed();
    hinge->SetMotorSpeed(0);
    hinge->SetUseMotor(false);
}

void MotorHinge::Drive(float degreesPerSecond) {
    HingeJoint* hinge = hinge_.Get();
    if (!hinge) return;
    hinge->SetMotorSpeed(degreesPerSecond);
    hinge->SetUseMotor(true);
}

void MotorHinge::SetMaxTorque(float torque) {
    if (HingeJoint* hinge = hinge_.Get()) hinge->SetMaxMotorTorque(torque);
}

}  // namespace cp
