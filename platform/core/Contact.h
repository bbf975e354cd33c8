#pragma once
#include "platform/base/Vec2.h"

namespace cp {

class Object;
class Collider;

// What a component hears of a trigger or a collision, delivered after the physics step.
struct Contact {
    Object* other = nullptr;             // the other collider's object
    Collider* otherCollider = nullptr;
    Collider* collider = nullptr;        // ours
    Vec2 point;                          // first contact point (world); for triggers and exits the other's position
    Vec2 normal;                         // from us towards the other
    Vec2 relativeVelocity;               // the other's velocity minus ours at the first contact
};

}  // namespace cp
