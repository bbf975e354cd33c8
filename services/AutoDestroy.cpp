/*
 * Adds up frame time and returns the object to the pool on the first frame that reaches
 * `lifeTime`.
 */
#include "services/AutoDestroy.h"

#include "platform/core/Object.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Scene.h"

namespace cp {

void AutoDestroy::Update() {
    timer += time().deltaTime;
    if (timer < lifeTime) return;
    timer = 0;
    scene().pool().Return(&object());
}

}  // namespace cp
