#pragma once
#include "platform/Vec2.h"

namespace cp {

class Scene;

// The scene's 2D physics world.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene) : scene_(scene) {}

    void SetGravity(Vec2 g) { gravity_ = g; }
    Vec2 Gravity() const { return gravity_; }
    void Step(float dt);

private:
    Scene& scene_;
    Vec2 gravity_{0, -9.81f};
};

}  // namespace cp
