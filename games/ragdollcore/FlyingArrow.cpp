/*
 * Carries an arrow from flight to rest: FaceVelocity steers it while it moves, and StickInto ends
 * the flight for good, as stuck_ is never cleared here.
 */
#include "games/ragdollcore/FlyingArrow.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"

namespace cp {

bool FlyingArrow::IsFlying(float minSqrSpeed) const {
    Rigidbody* body = rb.Get();
    // The limit is a squared speed, so 4 means faster than 2.
    return body && !body->IsDestroyed() && body->Type() == BodyType::DYNAMIC && body->Velocity().SqrLength() > minSqrSpeed;
}

void FlyingArrow::FaceVelocity(float minSqrSpeed) {
    if (!IsFlying(minSqrSpeed)) return;
    Rigidbody* body = rb.Get();
    // Negated because the tip is at local -x: flying along +x gives 180 degrees, which turns the
    // tip to +x.
    body->SetRotation(Vec2::Angle(-body->Velocity()));
    // A spin left over from the throw would turn it off its line within the step.
    body->SetAngularVelocity(0);
}

void FlyingArrow::StickInto(Object& target) {
    stuck_ = true;
    Scene& s = scene();
    for (Collider* c : object().GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
    // Joints go before the body they are attached to.
    for (Joint* j : object().GetComponentsInChildren<Joint>(true)) s.Destroy(j);
    if (Rigidbody* body = rb.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        s.Destroy(body);
    }
    // With the handle empty, IsFlying is false from here on.
    rb.Reset();
    object().SetParent(&target);
}

void FlyingArrow::StartTrail() {
    if (TrailRenderer* t = trail.Get()) {
        t->Clear();
        t->emitting = true;
        t->object().SetActive(true);
    }
}

void FlyingArrow::StopTrail() {
    if (TrailRenderer* t = trail.Get()) {
        t->emitting = false;
        t->Clear();
    }
}

}  // namespace cp
