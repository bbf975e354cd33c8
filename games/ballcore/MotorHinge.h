#pragma once
#include "platform/base/Handle.h"
#include "platform/physics/HingeJoint.h"

namespace cp {

// A lever on a motorised hinge (a kicking leg, a flipper). It keeps the motor
// speed the template gave the hinge and swings the lever either way by motor.
class MotorHinge {
public:
    // Takes the hinge and its template speed, and switches the motor off at speed 0.
    void Take(HingeJoint* hinge);
    // The motor on at that speed (degrees per second).
    void Drive(float degreesPerSecond);
    void SetMaxTorque(float torque);

    float TemplateSpeed() const { return templateSpeed_; }
    HingeJoint* Hinge() const { return hinge_.Get(); }

private:
    Handle<HingeJoint> hinge_;
    float templateSpeed_ = 0;
};

}  // namespace cp
