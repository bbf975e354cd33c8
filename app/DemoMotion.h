#pragma once
#include "platform/core/Component.h"
#include "platform/base/Vec2.h"

namespace cp {

// Moves its object along a Lissajous loop and spins it: something for the
// drawing demo's trails and glows to follow.
class DemoMotion : public Component {
public:
    Vec2 centre;
    Vec2 radii{3, 2};
    Vec2 frequency{0.9f, 1.3f};  // radians per second on each axis
    float spin = 0;              // degrees per second

    void Update() override;
};

}  // namespace cp
