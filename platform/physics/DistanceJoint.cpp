/*
 * Makes a Box2D distance joint act as a stiff rod or a rope by means of its length limits. Create
 * and the setters share one Configure overload, so a new joint and a changed one get the same
 * limits, and a change needs no rebuild.
 */
#include "platform/physics/DistanceJoint.h"

#include "platform/physics/Box2DBridge.h"

namespace cp {

b2Joint* DistanceJoint::Create(b2World& world, const Frame& f) {
    // Measured only once, so a rebuilt joint keeps its first length.
    if (!distanceSet_) {
        distance_ = Vec2::Distance(f.anchor, f.connectedAnchor);
        distanceSet_ = true;
    }
    b2DistanceJointDef def;
    def.bodyA = f.own;
    def.bodyB = f.other;
    def.localAnchorA = f.own->GetLocalPoint(ToB2(f.anchor));
    def.localAnchorB = f.other->GetLocalPoint(ToB2(f.connectedAnchor));
    def.collideConnected = f.collideConnected;
    auto* joint = static_cast<b2DistanceJoint*>(world.CreateJoint(&def));
    Configure(*joint);
    return joint;
}

void DistanceJoint::Configure(b2DistanceJoint& j) const {
    // Box2D clamps each limit against the other: the upper one goes first.
    j.SetLength(distance_);
    j.SetMaxLength(distance_);
    // With a distance of 3, a rod is held at 3 while a rope may shorten freely.
    j.SetMinLength(maxDistanceOnly_ ? 0 : distance_);
    // Zero stiffness switches the spring off and leaves the limits to do the work.
    j.SetStiffness(0);
    j.SetDamping(0);
}

void DistanceJoint::Configure() {
    auto* j = static_cast<b2DistanceJoint*>(Built());
    if (!j) return;
    Configure(*j);
    // A sleeping body would not react to the new limits until something else woke it.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void DistanceJoint::SetDistance(float metres) {
    distance_ = metres;
    distanceSet_ = true;
    Configure();
}

void DistanceJoint::SetMaxDistanceOnly(bool rope) {
    maxDistanceOnly_ = rope;
    Configure();
}

}  // namespace cp
