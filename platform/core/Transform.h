#pragma once
#include "platform/base/Affine.h"
#include "platform/base/Vec2.h"

namespace cp {

// Local pose of an object relative to its parent; rotation in degrees, counter-clockwise.
struct Transform {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine Local() const { return Affine::TRS(position, rotation, scale); }
};

}  // namespace cp
