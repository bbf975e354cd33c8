#pragma once
#include "platform/Vec2.h"

namespace cp {

class Scene;

// The scene's 2D physics world.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene) : scene_(scene) {}

    Vec2 gravity{0, -9.81f};
    void Step(float dt);

private:
    Scene& scene_;
};

}  // namespace cp
