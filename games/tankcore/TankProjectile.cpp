/*
 * Carries a projectile from launch to its return to the pool. Launch records the shooter and stops
 * leftover motion, the hit checks compare teams against that record, and ReturnToPool ends the
 * flight.
 */
#include "games/tankcore/TankProjectile.h"

#include "games/tankcore/OneButtonTank.h"
#include "games/tankcore/TankExplosion.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Scene.h"

namespace cp {

void TankProjectile::Awake() {
    if (!rb) rb = GetComponent<Rigidbody>();
    object().layer = kLayer;
}

// Without a recorded shooter no tank counts as a rival.
bool TankProjectile::IsRival(const OneButtonTank& tank) const { return parentTank && tank.team != parentTank->team; }

OneButtonTank* TankProjectile::TankOf(Object* hit) {
    // The object hit may be a part of the tank, so the search climbs to the tagged ancestor.
    for (Object* o = hit; o; o = o->Parent())
        if (o->tag == OneButtonTank::kTag) return o->GetComponent<OneButtonTank>();
    return nullptr;
}

void TankProjectile::Launch(OneButtonTank& shooter) {
    parentTank = shooter.AsShooter();
    if (Rigidbody* body = rb.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
}

void TankProjectile::ReturnToPool() {
    if (InFlight()) scene().pool().Return(&object());
}

Object* TankProjectile::SpawnEffect(Vec2 scale) {
    return TankExplosion::Spawn(scene(), explosionEffectKey, explosionEffectPrefab, object().Parent(),
                                object().Position(), scale);
}

}  // namespace cp
