/*
 * Keeps no direction flag: the sign of the body's gravity scale decides how the picture is
 * mirrored and which way pushes point.
 */
#include "games/flapcore/FlapBody.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

void FlapBody::Awake() {
    if (!body) body = GetComponent<Rigidbody>();
}

float FlapBody::GravitySign() const {
    Rigidbody* b = Body();
    return b && b->GravityScale() < 0 ? -1.0f : 1.0f;
}

void FlapBody::SetGravitySign(float sign) {
    // Only the sign changes: -2 with sign 1 becomes 2. A sign of 0 counts as down.
    if (Rigidbody* b = Body()) b->SetGravityScale(std::abs(b->GravityScale()) * (sign < 0 ? -1.0f : 1.0f));
    UpdateScaleY();
}

Object& FlapBody::Art() const {
    Object* picture = art.Get();
    return picture ? *picture : object();
}

void FlapBody::UpdateScaleY() {
    Object& picture = Art();
    Vec2 scale = picture.LocalScale();
    scale.y = std::abs(scale.y) * GravitySign();
    picture.SetLocalScale(scale);
}

void FlapBody::Flap(Vec2 velocity, Vec2 force) {
    Rigidbody* b = Body();
    if (!b) return;
    // While falling up, a velocity of {0, 5} is applied as {0, -5}.
    b->SetVelocity(AgainstGravity(velocity));
    if (force != Vec2{}) b->AddForce(AgainstGravity(force));
}

}  // namespace cp
