#pragma once
#include <limits>

#include "platform/base/Affine.h"
#include "platform/base/Vec2.h"

namespace cp {

// Local pose of an object relative to its parent; rotation in degrees, counter-clockwise.
struct Transform {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    // The same matrix as Affine::TRS, with the axes of an unchanged rotation kept from the last call:
    // world poses are asked for all frame long, and most objects never turn.
    Affine Local() const {
        if (rotation != axesRotation_) {
            xAxis_ = Vec2::FromAngle(rotation);
            yAxis_ = Vec2::FromAngle(rotation + 90.0f);
            axesRotation_ = rotation;
        }
        return Affine::Axes(position, xAxis_, yAxis_, scale);
    }

private:
    mutable float axesRotation_ = std::numeric_limits<float>::quiet_NaN();
    mutable Vec2 xAxis_, yAxis_;
};

}  // namespace cp
