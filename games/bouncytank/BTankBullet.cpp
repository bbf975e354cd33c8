/*
 * Carries a pooled bullet from launch to its end. Shoot gives it its owner, push and colours,
 * after which contacts decide its fate: a rival that can be hurt is destroyed, other tanks just
 * use the bullet up, and walls are counted as bounces.
 */
#include "games/bouncytank/BTankBullet.h"

#include "games/bouncytank/BTank.h"
#include "games/bouncytank/BouncyTankGameMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace cp {

void BTankBullet::OnEnable() {
    TankProjectile::OnEnable();
    // Pooled bullets are reused, so the count from the last flight must be cleared.
    bounceCount = 0;
}

void BTankBullet::Shoot(BTank& tank) {
    Launch(tank);
    if (Rigidbody* body = rb.Get()) body->AddImpulse(object().Right() * shootForce);
    if (ShapeRenderer* s = sprite.Get()) s->color = tank.mainColor;
    if (TrailRenderer* t = trail.Get()) {
        t->startColor = tank.mainColor.WithAlpha(0.7f);
        t->endColor = tank.mainColor.WithAlpha(0);
    }
}

void BTankBullet::Explode() {
    SpawnEffect({1, 1});
    ReturnToPool();
}

void BTankBullet::OnCollisionEnter(const Contact& contact) {
    // Ignores contacts that arrive once the flight is over.
    if (!InFlight()) return;
    if (OneButtonTank* hit = TankOf(contact.other)) {
        auto* tank = dynamic_cast<BTank*>(hit);
        if (tank && tank->IsPlaying() && !tank->Shielded() && IsRival(*tank)) {
            tank->DestroyTank(*parentTank);
            ReturnToPool();
        } else {
            // Its own shooter, a team-mate, a wreck or a shielded tank: spent without harm.
            Explode();
        }
        return;
    }
    if (BouncyTankGameMaster* g = BouncyTankGameMaster::Instance) g->audio().PlaySound("pong", engine().random().Range(0.6f, 1.2f));
    bounceCount += 1;
    // With maxBounces at 2, the first wall makes the count 1 and the bullet flies on; the second
    // ends it.
    if (bounceCount >= maxBounces) Explode();
}

}  // namespace cp
