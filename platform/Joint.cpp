/*
 * Ties a Box2D joint to the lifetime and settings of a component. Build gathers both bodies and
 * world-space anchors into a frame and lets Create make the joint. The setters store their value
 * and go through Rebuild, which replaces a live joint and does nothing while none exists.
 */
#include "platform/Joint.h"

#include "platform/Box2DBridge.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"

namespace cp {

Joint::~Joint() { Remove(); }

void Joint::Build() {
    Rigidbody* own = GetComponent<Rigidbody>();
    if (!own) {
        Log::Warning("Joint on \"" + object().name + "\" needs a Rigidbody on the same object");
        return;
    }
    Rigidbody* other = connected_.Get();
    if (other == own) {
        Log::Warning("Joint on \"" + object().name + "\" is connected to its own body");
        return;
    }
    world_ = &scene().physics();
    // The world is stored before the joint exists, because Remove reaches Box2D through it.
    Vec2 anchor = object().TransformPoint(anchor_);
    // Without a connected body the world's ground takes its place, which pins the object to the
    // scene.
    Frame frame{own->SyncedBody(), other ? other->SyncedBody() : world_->Ground(), world_->Ground(),
                anchor, ConnectedAnchorInWorld(anchor), collideConnected_};
    joint_ = Create(world_->B2(), frame);
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint::Remove() {
    if (!joint_) return;
    world_->B2().DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint::Rebuild() {
    if (!joint_) return;
    Remove();
    Build();
}

Vec2 Joint::ConnectedAnchorInWorld(Vec2 anchorInWorld) const {
    // Until a connected anchor is set, both anchors share one world point.
    if (!connectedAnchorSet_) return anchorInWorld;
    Rigidbody* other = connected_.Get();
    // With no other body the stored point is already in world space.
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
