#pragma once
#include "games/tankcore/TankProjectile.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"

namespace cp {

class BTank;

// A bouncing bullet: it rebounds off the first wall and is spent on the
// second contact; touching a rival tank on the way destroys it.
class BTankBullet : public TankProjectile {
public:
    int maxBounces = 2;
    int bounceCount = 0;
    float shootForce = 1;
    Handle<ShapeRenderer> sprite;
    Handle<TrailRenderer> trail;

    void Shoot(BTank& tank);
    void Explode();

    void OnEnable() override;
    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace cp
