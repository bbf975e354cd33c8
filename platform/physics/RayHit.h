#pragma once
#include "platform/base/Vec2.h"

namespace cp {

class Collider;
class Object;

// What a ray cast found; empty (false) when it found nothing.
struct RayHit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Vec2 point;
    Vec2 normal;          // of the surface hit, pointing back along the ray
    float distance = 0;   // from the origin
    float fraction = 0;   // distance / maxDistance; 0 for an unbounded ray

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace cp
