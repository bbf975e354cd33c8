#pragma once
#include <string>

#include "match/GameMaster.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

class Snipper;

// A pooled bullet: pushed off along its negative local x, it hurts the first
// rival gunman it meets and goes back to the pool on any contact.
class BulletFunGun : public Component {
public:
    Template explosionEffectPrefab;
    std::string explosionEffectKey;
    float damage = 10;
    float shootForce = 5;
    Handle<Collider> _collider;
    Handle<Snipper> parentSnipper;
    // Copied at the shot: a kill by a bullet still in flight scores for its
    // seat after the shooter is gone.
    PLAYER shooterPlayer = PLAYER::BLUE;
    GameMaster::TEAM shooterTeam = GameMaster::TEAM::BLUE;

    void Shoot(Snipper& parent);
    void IgnoreCollision(const std::vector<Handle<Collider>>& collisionList);

    void Awake() override;
    void OnEnable() override { parentSnipper.Reset(); }
    void OnCollisionEnter(const Contact& contact) override;

private:
    void SpawnEffect(bool hurt);
    void ReturnToPool();

    std::vector<Handle<Collider>> ignored_;
};

}  // namespace cp
