#pragma once
#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"

namespace cp {

class Collider;

// A contact gathered during the physics step, delivered after it. Handles,
// because a handler may destroy either collider before the rest are delivered.
struct ContactEvent {
    enum class Kind { ENTER, STAY, EXIT };

    Kind kind = Kind::ENTER;
    bool trigger = false;
    Handle<Collider> a, b;
    Vec2 point;              // first manifold point (collisions only)
    Vec2 normal;             // from a towards b
    Vec2 relativeVelocity;   // b's velocity minus a's at the point
};

}  // namespace cp
