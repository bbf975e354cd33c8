#pragma once
#include "platform/core/Component.h"
#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"

class b2Body;
class b2Joint;
class b2World;

namespace cp {

class PhysicsWorld;
class Rigidbody;

// Ties the Rigidbody on its own object to a connected Rigidbody, or to a fixed
// point of the world when there is none. Built at the first step after it is
// switched on (so its creator can set it up first), removed when switched off
// or when either body goes; switching it on again builds it anew.
class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // On this object, in its local units.
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 local);
    // On the connected body's object (local), or in the world without one.
    // Until set it is wherever the anchor is when the joint is built.
    Vec2 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 point);
    bool CollideConnected() const { return collideConnected_; }
    void SetCollideConnected(bool on);
    bool IsBuilt() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Where the joint goes, in world coordinates.
    struct Frame {
        b2Body* own;
        b2Body* other;   // the connected body, or the world's ground
        b2Body* ground;
        Vec2 anchor;
        Vec2 connectedAnchor;
        bool collideConnected;
    };
    virtual b2Joint* Create(b2World& world, const Frame& frame) = 0;
    // The body masses changed, which springs depend on.
    virtual void MassChanged() {}
    b2Joint* Built() const { return joint_; }
    // Builds anew with the current settings, if built.
    void Rebuild();

private:
    friend class PhysicsCallbacks;
    friend class PhysicsWorld;
    friend class Rigidbody;

    PhysicsWorld& World();
    // Called by the world before its step, if still wanted.
    void BuildIfPending();
    void Build();
    void Remove();
    void Forget() { joint_ = nullptr; }
    Vec2 ConnectedAnchorInWorld(Vec2 anchorInWorld) const;

    Handle<Rigidbody> connected_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool connectedAnchorSet_ = false;
    bool collideConnected_ = false;
    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool pending_ = false;
};

}  // namespace cp
