#pragma once
#include <cstdint>

#include "games/ragdollcore/FlyingArrow.h"
#include "match/GameMaster.h"
#include "platform/core/Object.h"
#include "platform/physics/SpringJoint.h"
#include "services/DelayExecuter.h"

namespace cp {

class Archers;

namespace StickmanArchery {

// An arrow of stickman archery. Nocked, it rides on the bow, held back by the
// draw; loosed, a spring to the bow's centre throws it, and once the spring
// has spent itself it flies free, harmless for its first 2 units. It sticks
// into whatever it meets: a rival's part takes its damage (a head only when a
// short ray from the tip confirms the hit).
class Arrow : public FlyingArrow {
public:
    static constexpr float kSafeDistance = 2;
    static constexpr float kHeadRay = 3;
    static constexpr float kLifeAfterShot = 10;

    Handle<Archers> parentPlayer;
    // The shooter's seat and side, kept for the flight.
    PLAYER shooterPlayer = PLAYER::BLUE;
    GameMaster::TEAM shooterTeam = GameMaster::TEAM::BLUE;
    int32_t damage = 34;
    Handle<SpringJoint> spring;
    Vec2 prevVelocity;
    bool isShooted = false;
    bool canDamage = true;
    Vec2 beforeShootPos;
    Handle<Object> tail, head, sprite;
    DelayExecuter delayExecuter{this};

    void Init(Object& bow, Archers& shooter);
    void Shoot();
    Vec2 GetTailPosition() const;
    void RemoveTrail() { StopTrail(); }

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;

private:
    void Hit(Object& struck);
    bool HeadHitConfirmed() const;
};

}  // namespace StickmanArchery
}  // namespace cp
