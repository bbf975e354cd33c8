#pragma once
#include <optional>

#include "platform/base/Affine.h"
#include "platform/base/Vec2.h"

class b2Body;
class b2World;
struct b2BodyDef;

namespace cp {

class Object;

// A Box2D body tied to an object's world pose. Code that moves the object
// teleports the body at the next step; the step writes the body's pose back.
class BodyLink {
public:
    BodyLink() = default;
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;

    b2Body* Body() const { return body_; }
    Object& object() const { return *object_; }
    // The body starts at the object's world pose.
    b2Body* Create(b2World& world, const b2BodyDef& def, Object& object);
    // Its fixtures and joints go with it (the destruction listener hears of them).
    void Destroy();

    // Pushes the object's pose if code moved it since the last sync.
    void SyncFromObject();
    void Teleport(Vec2 position, float degrees);
    // Reaches the pose during the next step, sweeping through what is in the way.
    void MoveTo(Vec2 position) { movePosition_ = position; }
    void RotateTo(float degrees);

    void BeforeStep(float dt);
    void AfterStep();

private:
    // The object's world pose from its parent's frame: one trip up the tree, not one per value.
    struct Pose {
        Vec2 position;
        float rotation;
    };
    struct ParentFrame {
        Affine world;
        float rotation;
    };
    ParentFrame Parent() const;
    Pose ObjectPose(const ParentFrame& parent) const;
    void Push(const Pose& pose);
    void Pull();

    b2Body* body_ = nullptr;
    Object* object_ = nullptr;
    Vec2 syncedPosition_;
    float syncedRotation_ = 0;
    std::optional<Vec2> movePosition_;
    std::optional<float> moveAngle_;  // radians
    Vec2 velocityBeforeMove_;
    float angularVelocityBeforeMove_ = 0;
};

}  // namespace cp
