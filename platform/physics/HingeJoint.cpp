/*
 * Drives a Box2D revolute joint with this object's body as A and the connected body or the ground
 * as B. Settings are stored in degrees and converted to radians on their way to Box2D. Each setter
 * stores its value and then changes a built joint in place; without one, Create picks the value up
 * later.
 */
#include "platform/physics/HingeJoint.h"

#include <algorithm>

#include "platform/physics/Box2DBridge.h"

namespace cp {

b2RevoluteJoint* HingeJoint::Revolute() const { return static_cast<b2RevoluteJoint*>(Built()); }

b2Joint* HingeJoint::Create(b2World& world, const Frame& f) {
    b2RevoluteJointDef def;
    def.bodyA = f.own;
    def.bodyB = f.other;
    def.localAnchorA = f.own->GetLocalPoint(ToB2(f.anchor));
    def.localAnchorB = f.other->GetLocalPoint(ToB2(f.connectedAnchor));
    // Makes the present relative angle the zero: with bodies at 10 and 40 degrees the joint reads
    // 0, and 10 once B has turned to 50. A rebuild sets a new zero.
    def.referenceAngle = f.other->GetAngle() - f.own->GetAngle();
    def.collideConnected = f.collideConnected;
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_ * kDeg2Rad;
    def.maxMotorTorque = maxMotorTorque_;
    def.enableLimit = useLimits_;
    def.lowerAngle = lowerAngle_ * kDeg2Rad;
    def.upperAngle = upperAngle_ * kDeg2Rad;
    return world.CreateJoint(&def);
}

void HingeJoint::SetUseMotor(bool on) {
    useMotor_ = on;
    if (auto* j = Revolute()) j->EnableMotor(on);
}

void HingeJoint::SetMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    if (auto* j = Revolute()) j->SetMotorSpeed(degreesPerSecond * kDeg2Rad);
}

void HingeJoint::SetMaxMotorTorque(float torque) {
    maxMotorTorque_ = torque;
    if (auto* j = Revolute()) j->SetMaxMotorTorque(torque);
}

void HingeJoint::SetUseLimits(bool on) {
    useLimits_ = on;
    if (auto* j = Revolute()) j->EnableLimit(on);
}

void HingeJoint::SetLimits(float lowerDegrees, float upperDegrees) {
    // Box2D requires lower <= upper, so limits given as (30, -30) are stored as -30 to 30.
    lowerAngle_ = std::min(lowerDegrees, upperDegrees);
    upperAngle_ = std::max(lowerDegrees, upperDegrees);
    if (auto* j = Revolute()) j->SetLimits(lowerAngle_ * kDeg2Rad, upperAngle_ * kDeg2Rad);
}

float HingeJoint::JointAngle() const {
    auto* j = Revolute();
    // Also 0 while no joint is built; IsBuilt tells the two cases apart.
    return j ? j->GetJointAngle() * kRad2Deg : 0;
}

float HingeJoint::JointSpeed() const {
    auto* j = Revolute();
    return j ? j->GetJointSpeed() * kRad2Deg : 0;
}

}  // namespace cp
