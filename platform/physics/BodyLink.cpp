/*
 * Keeps a Box2D body and an object's world pose in step. BeforeStep pushes a pose that code has
 * changed and turns a pending move into a velocity; AfterStep puts the old velocity back and
 * writes the body's pose to the object. Both directions share the synced pose, the last one pushed
 * or pulled, and a difference from it is what counts as a move. Create has to come before Teleport
 * and AfterStep, which use the body without a check.
 */
#include "platform/physics/BodyLink.h"

#include "platform/physics/Box2DBridge.h"
#include "platform/core/Object.h"

namespace cp {

b2Body* BodyLink::Create(b2World& world, const b2BodyDef& def, Object& object) {
    object_ = &object;
    Pose pose = ObjectPose(Parent());
    b2BodyDef placed = def;
    placed.position = ToB2(pose.position);
    placed.angle = pose.rotation * kDeg2Rad;
    // LinkOf reads this pointer back, so the link must stay at its address as long as the body
    // lives.
    placed.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.CreateBody(&placed);
    syncedPosition_ = pose.position;
    syncedRotation_ = pose.rotation;
    return body_;
}

void BodyLink::Destroy() {
    if (!body_) return;
    body_->GetWorld()->DestroyBody(body_);
    body_ = nullptr;
    // A move still pending here would otherwise be carried out by the next body that Create makes.
    movePosition_.reset();
    moveAngle_.reset();
}

BodyLink::ParentFrame BodyLink::Parent() const {
    const Object* parent = object_->Parent();
    return parent ? ParentFrame{parent->LocalToWorld(), parent->Rotation()} : ParentFrame{Affine{}, 0};
}

BodyLink::Pose BodyLink::ObjectPose(const ParentFrame& parent) const {
    return {parent.world.Apply(object_->LocalPosition()), parent.rotation + object_->LocalRotation()};
}

void BodyLink::Push(const Pose& pose) {
    syncedPosition_ = pose.position;
    syncedRotation_ = pose.rotation;
    body_->SetTransform(ToB2(pose.position), pose.rotation * kDeg2Rad);
    body_->SetAwake(true);
}

// Remembers the pose as ObjectPose will see it next time, so that an object
// nobody touched never counts as moved.
void BodyLink::Pull() {
    ParentFrame parent = Parent();
    object_->SetLocalPosition(parent.world.Inverse().Apply(FromB2(body_->GetPosition())));
    object_->SetLocalRotation(body_->GetAngle() * kRad2Deg - parent.rotation);
    Pose pose = ObjectPose(parent);
    syncedPosition_ = pose.position;
    syncedRotation_ = pose.rotation;
}

void BodyLink::SyncFromObject() {
    if (!body_) return;
    Pose pose = ObjectPose(Parent());
    // The exact comparison holds because both sides come from ObjectPose. A parent that moved or
    // turned changes the result too, so the body follows its ancestors.
    if (pose.position != syncedPosition_ || pose.rotation != syncedRotation_) Push(pose);
}

void BodyLink::Teleport(Vec2 position, float degrees) {
    object_->SetPose(position, degrees);
    Push(ObjectPose(Parent()));
}

void BodyLink::RotateTo(float degrees) { moveAngle_ = degrees * kDeg2Rad; }

void BodyLink::BeforeStep(float dt) {
    // Comes first, so that the velocities below are measured from the pose just pushed.
    SyncFromObject();
    if (movePosition_) {
        velocityBeforeMove_ = FromB2(body_->GetLinearVelocity());
        // The speed that covers the remaining way in one step: from x = 2 to x = 2.5 with dt =
        // 0.02 it is 25 units per second. dt must not be zero.
        body_->SetLinearVelocity(ToB2((*movePosition_ - FromB2(body_->GetPosition())) / dt));
    }
    if (moveAngle_) {
        angularVelocityBeforeMove_ = body_->GetAngularVelocity();
        body_->SetAngularVelocity((*moveAngle_ - body_->GetAngle()) / dt);
    }
}

void BodyLink::AfterStep() {
    if (body_->GetType() == b2_staticBody) return;
    if (movePosition_ || moveAngle_) {
        // Nothing stops a kinematic body: land exactly, free of rounding.
        if (body_->GetType() == b2_kinematicBody)
            body_->SetTransform(movePosition_ ? ToB2(*movePosition_) : body_->GetPosition(), moveAngle_.value_or(body_->GetAngle()));
        // The velocity of the move served this step only; the body goes on with the one it had
        // before.
        if (movePosition_) body_->SetLinearVelocity(ToB2(velocityBeforeMove_));
        if (moveAngle_) body_->SetAngularVelocity(angularVelocityBeforeMove_);
        movePosition_.reset();
        moveAngle_.reset();
    }
    Pull();
}

}  // namespace cp
