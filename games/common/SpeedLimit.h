#pragma once
#include "platform/physics/Rigidbody.h"

namespace cp {

// Slows a body down to `maxSpeed` when it goes faster, keeping its direction.
inline void LimitSpeed(Rigidbody& body, float maxSpeed) {
    Vec2 v = body.Velocity();
    if (v.SqrLength() > maxSpeed * maxSpeed) body.SetVelocity(v.Normalized() * maxSpeed);
}

}  // namespace cp
