/*
 * Adds up frame time and returns the object to the pool at lifeTime; a lifeTime of 0 ends on the
 * first update.
 */
#include "services/AutoDestroy.h"

#include "platform/Object.h"
#include "platform/ObjectPool.h"
#include "platform/Scene.h"

namespace cp {

void AutoDestroy::Update() {
    timer += time().deltaTime;
    if (timer < lifeTime) return;
    timer = 0;
    scene().pool().Return(&object());
}

}  // namespace cp
