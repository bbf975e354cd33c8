#pragma once
// Platform-private: Box2D's callbacks, forwarded to our world and components.
#include "platform/physics/Box2DBridge.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

class PhysicsCallbacks final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit PhysicsCallbacks(PhysicsWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override { world_.BeginTouch(*contact); }
    void EndContact(b2Contact* contact) override { world_.EndTouch(*contact); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return world_.ShouldCollide(*ColliderOf(a), *ColliderOf(b));
    }
    // A destroyed body takes its joints along, and its fixtures when its owner is freed unawoken.
    void SayGoodbye(b2Fixture* fixture) override { ColliderOf(fixture)->ForgetFixture(fixture); }
    void SayGoodbye(b2Joint* joint) override { JointOf(joint)->Forget(); }

private:
    PhysicsWorld& world_;
};

}  // namespace cp
