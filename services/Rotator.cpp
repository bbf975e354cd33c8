/*
 * Spins a body by setting its angular velocity, or turns the object itself every frame.
 */
#include "services/Rotator.h"

#include "platform/time/Clock.h"
#include "platform/core/Object.h"

namespace cp {

void Rotator::Start() {
    if (!body) body = GetComponent<Rigidbody>();
    if (Rigidbody* rb = body.Get()) rb->SetAngularVelocity(speed);
}

void Rotator::Update() {
    if (body) return;
    // Turns per minute to degrees per second is 360 / 60 = 6, so speed 20 gives 120.
    object().SetLocalRotation(object().LocalRotation() + speed * 6 * time().deltaTime);
}

void Rotator::OnDisable() {
    if (Rigidbody* rb = body.Get()) rb->SetAngularVelocity(0);
}

}  // namespace cp
