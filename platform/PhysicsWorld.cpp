/*
 * Stepping is a no-op that ignores the time passed.
 */
#include "platform/PhysicsWorld.h"

namespace cp {

void PhysicsWorld::Step(float) { (void)scene_; }

}  // namespace cp
