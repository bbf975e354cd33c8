#pragma once
#include <optional>
#include <string>

#include "games/tankcore/TankShooter.h"
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Template.h"

namespace cp {

class OneButtonTank;

// What shells, missiles and bouncing bullets share: they come from the object
// pool, remember who fired them and go back to the pool when they are spent.
class TankProjectile : public Component {
public:
    // Projectiles sit on a layer of their own, which the bots' look-out rays see through.
    static constexpr int kLayer = 8;

    std::optional<TankShooter> parentTank;
    Template explosionEffectPrefab;
    std::string explosionEffectKey;
    Handle<Rigidbody> rb;

    // Flying and not yet spent.
    bool InFlight() const { return object().ActiveInHierarchy() && !object().IsDestroyed(); }
    // A tank this projectile may hurt: one of another team than its shooter's.
    bool IsRival(const OneButtonTank& tank) const;

    void Awake() override;
    // A projectile taken from the pool again has no shooter until it is launched.
    void OnEnable() override { parentTank.reset(); }

    // The tank under a contact or ray hit, if the object is a tank's.
    static OneButtonTank* TankOf(Object* hit);
    template <class T>
    static T* TankOf(Object* hit) {
        return dynamic_cast<T*>(TankOf(hit));
    }

protected:
    // Remembers the shooter and starts from rest.
    void Launch(OneButtonTank& shooter);
    void ReturnToPool();
    Object* SpawnEffect(Vec2 scale);
};

}  // namespace cp
