/*
 * Applies one change to each matching component under a figure's root. Nothing is remembered
 * between calls, so parts added later need another call.
 */
#include "games/ragdollcore/Ragdoll.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

void Ragdoll::SetGravity(Object& root, bool up) {
    for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>(true)) {
        // Taking the size first makes repeated calls harmless: 1.5 turned up is -1.5, and turned
        // up again it is still -1.5.
        float size = std::abs(body->GravityScale());
        body->SetGravityScale(up ? -size : size);
    }
}

void Ragdoll::SetHinges(Object& root, bool on) {
    for (HingeJoint* hinge : root.GetComponentsInChildren<HingeJoint>(true)) hinge->SetEnabled(on);
}

void Ragdoll::MakeDynamic(Object& root) {
    for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>(true)) body->SetType(BodyType::DYNAMIC);
}

void Ragdoll::IgnoreOwnCollisions(Object& root) {
    std::vector<Collider*> shapes = root.GetComponentsInChildren<Collider>(true);
    PhysicsWorld& physics = root.scene().physics();
    // Starting j after i visits each pair once and never pairs a shape with itself; ten shapes
    // make 45 pairs.
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j) physics.IgnoreCollision(shapes[i], shapes[j]);
}

void Ragdoll::IgnoreBetween(Object& a, Object& b) {
    // One figure passed twice would pair each shape with itself.
    if (&a == &b) return;
    PhysicsWorld& physics = a.scene().physics();
    std::vector<Collider*> theirs = b.GetComponentsInChildren<Collider>(true);
    for (Collider* mine : a.GetComponentsInChildren<Collider>(true))
        for (Collider* other : theirs) physics.IgnoreCollision(mine, other);
}

}  // namespace cp
