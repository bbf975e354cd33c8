/*
 * Drives a Box2D mouse joint that pulls the body towards a target. Create builds it from the
 * stored fields, and the setters change those fields and pass them on to a joint that already
 * exists, so they work before and after building.
 */
#include "platform/physics/TargetJoint.h"

#include "platform/physics/Box2DBridge.h"

namespace cp {

b2MouseJoint* TargetJoint::Mouse() const { return static_cast<b2MouseJoint*>(Built()); }

b2Joint* TargetJoint::Create(b2World& world, const Frame& f) {
    b2MouseJointDef def;
    def.bodyA = f.ground;
    def.bodyB = f.own;
    // Box2D fixes the anchor on the body where the target is at creation.
    def.target = ToB2(f.anchor);
    def.maxForce = maxForce_;
    def.collideConnected = f.collideConnected;
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
    auto* joint = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
    // A target set before building can only be applied now, because the definition's target had to
    // be the anchor.
    if (targetSet_)
        joint->SetTarget(ToB2(target_));
    else
        target_ = f.anchor;
    return joint;
}

// Stiffness and damping depend on the bodies' masses, so a mass change runs this too.
void TargetJoint::Tune() {
    b2MouseJoint* j = Mouse();
    if (!j) return;
    float stiffness, damping;
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
    j->SetMaxForce(maxForce_);
    // A sleeping body would not respond to the new values.
    j->GetBodyB()->SetAwake(true);
}

void TargetJoint::SetTarget(Vec2 world) {
    target_ = world;
    targetSet_ = true;
    if (auto* j = Mouse()) j->SetTarget(ToB2(world));
}

void TargetJoint::SetMaxForce(float force) {
    maxForce_ = force;
    Tune();
}

void TargetJoint::SetFrequency(float hertz) {
    frequency_ = hertz;
    Tune();
}

void TargetJoint::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    Tune();
}

}  // namespace cp
