#pragma once
#include "platform/physics/Joint.h"

class b2RevoluteJoint;

namespace cp {

// Lets the two bodies turn about the anchor, optionally driven by a motor and
// held between limits. Angle and speed are those of the connected body (or the
// world) relative to this one, from where they stood when the joint was built:
// a positive motor speed hinged to the world turns this body clockwise.
class HingeJoint final : public Joint {
public:
    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    float MotorSpeed() const { return motorSpeed_; }  // degrees per second
    void SetMotorSpeed(float degreesPerSecond);
    float MaxMotorTorque() const { return maxMotorTorque_; }
    void SetMaxMotorTorque(float torque);

    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    float LowerAngle() const { return lowerAngle_; }
    float UpperAngle() const { return upperAngle_; }
    void SetLimits(float lowerDegrees, float upperDegrees);

    float JointAngle() const;  // degrees
    float JointSpeed() const;  // degrees per second

protected:
    b2Joint* Create(b2World& world, const Frame& frame) override;

private:
    b2RevoluteJoint* Revolute() const;

    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 10000;
    bool useLimits_ = false;
    float lowerAngle_ = 0;
    float upperAngle_ = 0;
};

}  // namespace cp
