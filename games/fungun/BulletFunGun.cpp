/*
 * Carries a pooled bullet from the shot to its first contact: Shoot copies the shooter's seat and
 * team and pushes it off, and OnCollisionEnter spawns a burst, hurts a playing rival and gives the
 * bullet back. The same object flies again later, so each shot has to replace what the last one
 * left.
 */
#include "games/fungun/BulletFunGun.h"

#include "games/common/PooledBurst.h"
#include "games/fungun/Snipper.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

void BulletFunGun::Awake() {
    if (!_collider) _collider = GetComponent<Collider>();
}

void BulletFunGun::Shoot(Snipper& parent) {
    parentSnipper = &parent;
    shooterPlayer = parent.player;
    shooterTeam = parent.team;
    if (auto* body = GetComponent<Rigidbody>()) {
        // The impulse adds to any speed kept from the last flight, so that is cleared first.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        body->AddImpulse(-object().Right() * shootForce);
    }
}

void BulletFunGun::IgnoreCollision(const std::vector<Handle<Collider>>& collisionList) {
    Collider* own = _collider.Get();
    if (!own) return;
    PhysicsWorld& physics = scene().physics();
    // Lift the old pairs first, or a reused bullet would still pass through whatever its last shot
    // ignored.
    for (Handle<Collider>& h : ignored_)
        if (Collider* c = h.Get()) physics.IgnoreCollision(own, c, false);
    ignored_ = collisionList;
    for (const Handle<Collider>& h : collisionList)
        if (Collider* c = h.Get()) physics.IgnoreCollision(own, c);
}

void BulletFunGun::OnCollisionEnter(const Contact& contact) {
    // Several contacts may arrive together; after the first the bullet is already back in the
    // pool.
    if (!object().ActiveInHierarchy() || object().IsDestroyed()) return;
    auto* target = dynamic_cast<Snipper*>(SideFighter::Of(contact.other));
    bool hurt = target && target->IsPlaying() && target->team != shooterTeam;
    SpawnEffect(hurt);
    if (hurt) target->TakeDamage(damage, shooterPlayer);
    ReturnToPool();
}

void BulletFunGun::SpawnEffect(bool hurt) {
    if (!explosionEffectPrefab) return;
    Object* effect = scene().pool().Get(explosionEffectKey, explosionEffectPrefab, object().Parent(), object().Position(), 0);
    if (auto* burst = effect->GetComponent<PooledBurst>()) burst->SetTint(hurt ? Color{1, 0, 0, 1} : Color::White());
}

void BulletFunGun::ReturnToPool() { scene().pool().Return(&object()); }

}  // namespace cp
