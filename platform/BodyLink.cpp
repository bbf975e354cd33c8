/*
 * Keeps an object's pose and its Box2D body's in agreement. BeforeStep pushes moves made on the
 * object into the body and turns pending targets into velocities; once the world has stepped,
 * AfterStep restores those velocities and pulls the result back. The remembered pose tells a move
 * made from outside from one made by Pull.
 */
#include "platform/BodyLink.h"

#include "platform/Box2DBridge.h"
#include "platform/Object.h"

namespace cp {

b2Body* BodyLink::Create(b2World& world, const b2BodyDef& def, Object& object) {
    object_ = &object;
    b2BodyDef placed = def;
    placed.position = ToB2(object.Position());
    placed.angle = object.Rotation() * kDeg2Rad;
    placed.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.CreateBody(&placed);
    Remember();
    return body_;
}

void BodyLink::Destroy() {
    if (!body_) return;
    body_->GetWorld()->DestroyBody(body_);
    body_ = nullptr;
    // BeforeStep uses the body whenever a target is pending, so the targets go with it.
    movePosition_.reset();
    moveAngle_.reset();
}

bool BodyLink::ObjectMoved() const {
    return object_->Position() != syncedPosition_ || object_->Rotation() != syncedRotation_;
}

void BodyLink::Remember() {
    syncedPosition_ = object_->Position();
    syncedRotation_ = object_->Rotation();
}

void BodyLink::Push() {
    Remember();
    body_->SetTransform(ToB2(syncedPosition_), syncedRotation_ * kDeg2Rad);
    // SetTransform does not wake a sleeping body, which would then hang where it was put.
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
}

void BodyLink::Pull() {
    object_->SetPose(FromB2(body_->GetPosition()), body_->GetAngle() * kRad2Deg);
    // Reads the pose back from the object, so rounding in the conversion does not look like a move
    // next time.
    Remember();
}

void BodyLink::SyncFromObject() {
    if (body_ && ObjectMoved()) Push();
}

void BodyLink::Teleport(Vec2 position, float degrees) {
    object_->SetPose(position, degrees);
    Push();
}

void BodyLink::RotateTo(float degrees) { moveAngle_ = degrees * kDeg2Rad; }

void BodyLink::BeforeStep(float dt) {
    SyncFromObject();
    if (movePosition_) {
        velocityBeforeMove_ = FromB2(body_->GetLinearVelocity());
        body_->SetLinearVelocity(ToB2((*movePosition_ - FromB2(body_->GetPosition())) / dt));
    }
    if (moveAngle_) {
        angularVelocityBeforeMove_ = body_->GetAngularVelocity();
        // The speed that closes the gap in one step: from 0 to 0.1 radians with a dt of 0.02 gives
        // 5 radians per second. dt must not be zero.
        body_->SetAngularVelocity((*moveAngle_ - body_->GetAngle()) / dt);
    }
}

void BodyLink::AfterStep() {
    if (body_->GetType() == b2_staticBody) return;
    if (movePosition_ || moveAngle_) {
        // Nothing stops a kinematic body: land exactly, free of rounding.
        if (body_->GetType() == b2_kinematicBody)
            body_->SetTransform(movePosition_ ? ToB2(*movePosition_) : body_->GetPosition(), moveAngle_.value_or(body_->GetAngle()));
        if (movePosition_) body_->SetLinearVelocity(ToB2(velocityBeforeMove_));
        if (moveAngle_) body_->SetAngularVelocity(angularVelocityBeforeMove_);
        movePosition_.reset();
        moveAngle_.reset();
    }
    Pull();
}

}  // namespace cp
