/*
 * Sends a shell off along its own right axis and settles its first contact: team-mates merely
 * absorb it, anything else sets off an explosion, and a rival still playing also takes damage.
 */
#include "games/minitank/MBullet.h"

#include "games/minitank/MTank.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace cp {

void MBullet::Shoot(OneButtonTank& parent) {
    Launch(parent);
    if (Rigidbody* body = rb.Get()) body->AddImpulse(object().Right() * shootForce);
}

void MBullet::CreateEffect() {
    float size = engine().random().Range(0.5f, 1.0f);
    SpawnEffect({size, size});
    if (MiniTankGame* g = MiniTankGame::Instance) g->audio().PlaySound("explosion");
}

void MBullet::OnCollisionEnter(const Contact& contact) {
    // Contacts count only while the shell is in flight.
    if (!InFlight()) return;
    if (auto* tank = TankOf<MTank>(contact.other)) {
        // A team-mate's shell vanishes without a word.
        if (!IsRival(*tank)) {
            ReturnToPool();
            return;
        }
        if (tank->IsPlaying()) tank->TakeDamage(damage, *parentTank);
    }
    CreateEffect();
    ReturnToPool();
}

}  // namespace cp
