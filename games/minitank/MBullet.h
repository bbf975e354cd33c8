#pragma once
#include "games/tankcore/TankProjectile.h"

namespace cp {

// A shell: flies straight, and on its first contact hurts a rival tank and is spent.
class MBullet : public TankProjectile {
public:
    float damage = 10;
    float shootForce = 10;

    void Shoot(OneButtonTank& parent);
    void CreateEffect();

    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace cp
