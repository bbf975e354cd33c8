/*
 * Pulses a pickup between its starting size and 1.5 times that until a playing tank touches it,
 * then hands over the item and removes the object.
 */
#include "games/minitank/PickupItem.h"

#include "games/minitank/MTank.h"
#include "games/tankcore/TankProjectile.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void PickupItem::Start() {
    Vec2 size = object().LocalScale();
    s = scene().tweens().Scale(&object(), size * 1.5f, 0.5f).SetEase(Ease::LINEAR).SetLoops(-1, LoopType::YOYO);
}

void PickupItem::OnTriggerEnter(const Contact& contact) {
    if (object().IsDestroyed()) return;
    auto* tank = TankProjectile::TankOf<MTank>(contact.other);
    if (!tank || !tank->IsPlaying()) return;
    tank->HandlePickupItemEvent(item);
    // The pulse loops without end, so it is stopped before its target goes.
    s.Kill();
    object().Destroy();
}

}  // namespace cp
