#pragma once
#include <vector>

#include "platform/physics/BodyLink.h"
#include "platform/core/Component.h"
#include "platform/base/Vec2.h"

class b2Body;

namespace cp {

class Collider;
class PhysicsWorld;

enum class BodyType { DYNAMIC, KINEMATIC, STATIC };

// A physical body for its object and the colliders on it and its children
// (down to the next Rigidbody). The step moves the object; code that moves the
// object teleports the body at the next step. Switched off with its component
// or object, it leaves the simulation and keeps its state. Angles in degrees.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(BodyType type = BodyType::DYNAMIC) : type_(type) {}
    ~Rigidbody() override;

    BodyType Type() const { return type_; }
    void SetType(BodyType type);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // From the colliders' density unless set (1 without any); 0 for kinematic and static bodies.
    float Mass() const;
    void SetMass(float kg);
    void UseAutoMass();
    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool on);
    // Continuous collision against other moving bodies, for fast small things.
    bool IsBullet() const { return bullet_; }
    void SetBullet(bool on);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 PointVelocity(Vec2 worldPoint) const;
    Vec2 WorldCenterOfMass() const;

    // Forces last for the next step; impulses change the velocity at once.
    void AddForce(Vec2 force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
    void AddImpulse(Vec2 impulse);
    void AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
    void AddTorque(float torque);

    // The body's pose; setting it teleports body and object at once.
    Vec2 Position() const;
    float Rotation() const;
    void SetPosition(Vec2 world);
    void SetRotation(float degrees);
    // Reaches the pose during the next step, pushing what is in the way (for kinematic bodies).
    void MovePosition(Vec2 world);
    void MoveRotation(float degrees);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsTouching(const Collider& other) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class Joint;

    PhysicsWorld& World();
    b2Body* EnsureBody();
    // The body with the object's latest pose, for anchoring joints.
    b2Body* SyncedBody();
    void ShapesChanged();
    void ReleaseBody(bool reattachColliders);
    std::vector<Collider*> CollidersOnBody() const;

    BodyLink link_;
    PhysicsWorld* world_ = nullptr;
    BodyType type_;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float massOverride_ = 0;  // 0: from density
    bool fixedRotation_ = false;
    bool bullet_ = false;
    bool simulated_ = false;  // between OnEnable and OnDisable
};

}  // namespace cp
