/*
 * Runs the life of a Box2D joint and leaves its kind to the subclass's Create. OnEnable only
 * queues the joint; BuildIfPending later has Build gather the bodies and the world anchors.
 * Setters store their value and rebuild a joint that exists, so settings made earlier simply wait
 * for the build.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/Box2DBridge.h"
#include "platform/base/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Scene.h"

namespace cp {

Joint::~Joint() { Remove(); }

PhysicsWorld& Joint::World() {
    if (!world_) world_ = &scene().physics();
    return *world_;
}

void Joint::OnEnable() {
    pending_ = true;
    World().QueueBuild(*this);
}

void Joint::OnDisable() {
    // A build still in the queue then does nothing when its turn comes.
    pending_ = false;
    Remove();
}

void Joint::BuildIfPending() {
    if (!pending_) return;
    pending_ = false;
    Build();
}

void Joint::Build() {
    Rigidbody* own = GetComponent<Rigidbody>();
    if (!own) {
        Log::Warning("Joint on \"" + object().name + "\" needs a Rigidbody on the same object");
        return;
    }
    Rigidbody* other = connected_.Get();
    // Box2D needs two different bodies for a joint.
    if (other == own) {
        Log::Warning("Joint on \"" + object().name + "\" is connected to its own body");
        return;
    }
    Vec2 anchor = object().TransformPoint(anchor_);
    PhysicsWorld& world = World();
    Frame frame{own->SyncedBody(), other ? other->SyncedBody() : world.Ground(), world.Ground(),
                anchor, ConnectedAnchorInWorld(anchor), collideConnected_};
    joint_ = Create(world.B2(), frame);
    // JointOf reads this pointer back from the Box2D joint.
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint::Remove() {
    if (!joint_) return;
    // world_ is set whenever a joint exists, because Build goes through World().
    world_->B2().DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint::Rebuild() {
    if (!joint_) return;
    Remove();
    Build();
}

Vec2 Joint::ConnectedAnchorInWorld(Vec2 anchorInWorld) const {
    // Both anchors then start at the same world point.
    if (!connectedAnchorSet_) return anchorInWorld;
    Rigidbody* other = connected_.Get();
    return other ? other->object().TransformPoint(connectedAnchor_) : connectedAnchor_;
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connected_ = body;
    Rebuild();
}

void Joint::SetAnchor(Vec2 local) {
    anchor_ = local;
    Rebuild();
}

void Joint::SetConnectedAnchor(Vec2 point) {
    connectedAnchor_ = point;
    connectedAnchorSet_ = true;
    Rebuild();
}

void Joint::SetCollideConnected(bool on) {
    collideConnected_ = on;
    Rebuild();
}

}  // namespace cp
