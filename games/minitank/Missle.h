#pragma once
#include <cstdint>
#include <vector>

#include "games/tankcore/TankProjectile.h"
#include "platform/core/Object.h"

namespace cp {

class MTank;

// A homing missile: it locks onto the first rival it finds and steers at it,
// through walls, for ten seconds at most.
class Missle : public TankProjectile {
public:
    enum class State : int32_t { READY = 0, SHOOTED = 1, DESTROYED = 2 };

    static constexpr float kLifeTime = 10;
    static constexpr float kSearchRadius = 30;
    static constexpr float kLaunchSpeed = 5;
    static constexpr float kTopSpeed = 10;

    Handle<Object> trailTrans;
    State state = State::READY;
    float damage = 40;
    float forwardForce = 0.5f;
    float rotateSpeed = 10;
    std::vector<Handle<MTank>> targetList;
    Handle<MTank> selectedTarget;
    float autoDestroyTimer = 0;

    // Public, so the launching tank can hand itself over before Shoot.
    using TankProjectile::Launch;
    void Shoot();
    void FindTarget();
    bool IsTargetAlreadyInList(const Object* targetTranform) const;
    void SelfDestroy() { ReturnToPool(); }

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;

private:
    void CapSpeed(float limit);
};

}  // namespace cp
