#pragma once

namespace cp {

// Surface of a collider. Box2D mixes two surfaces' friction geometrically and
// takes the larger bounciness.
struct PhysicsMaterial {
    float friction = 0.4f;   // 0 slides freely
    float bounciness = 0;    // 0 is dead, 1 keeps all its speed
    // Meetings slower than this (units per second) do not bounce; of two surfaces the lower counts.
    float bounceThreshold = 1;
};

}  // namespace cp
