/*
 * Slides one cactus left and removes it; without a live object, moves do nothing and the position
 * reads as 0.
 */
#include "games/fartydino/Cactus.h"

#include "platform/core/Object.h"

namespace cp {

void Cactus::Move(float dt) {
    if (Object* o = cactus.Get()) o->SetLocalPosition(o->LocalPosition() - Vec2{movementSpeed * dt, 0});
}

float Cactus::GetXPosition() const {
    Object* o = cactus.Get();
    return o ? o->LocalPosition().x : 0;
}

void Cactus::DestroySelf() {
    if (Object* o = cactus.Get()) o->Destroy();
}

}  // namespace cp
