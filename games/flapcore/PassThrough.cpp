/*
 * Tells the physics world to ignore each collider pair across two object trees: 2 colliders
 * against 3 make 6 pairs. An object paired with itself is skipped.
 */
#include "games/flapcore/PassThrough.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

void PassThrough(Object& a, Object& b) {
    if (&a == &b) return;
    PhysicsWorld& world = a.scene().physics();
    std::vector<Collider*> theirs = b.GetComponentsInChildren<Collider>(true);
    for (Collider* mine : a.GetComponentsInChildren<Collider>(true))
        for (Collider* other : theirs) world.IgnoreCollision(mine, other);
}

}  // namespace cp
