#pragma once
#include "games/ragdollcore/FlyingArrow.h"
#include "match/GameMaster.h"
#include "platform/core/Template.h"
#include "services/DelayExecuter.h"

namespace cp {

class SwingArcher;

namespace FunBowMan {

// An arrow of fun bowman. Nocked, it is only a picture on the bow; loosed, it
// becomes a light body that flies tip first and is gone 6 s later. The first
// rival archer it meets takes its damage and bleeds, and the arrow sticks in
// it, going with it when the archer goes; the arena keeps what hits it.
class Arrow : public FlyingArrow {
public:
    static constexpr int kBloodMin = 10, kBloodMax = 19;
    static constexpr float kBloodEvery = 0.05f;
    static constexpr int kBehind = -1;

    Handle<SwingArcher> parentArcher;
    PLAYER shooterPlayer = PLAYER::BLUE;
    GameMaster::TEAM shooterTeam = GameMaster::TEAM::BLUE;
    float damage = 40;
    bool isShooted = false;
    bool isDisable = false;
    Template bloodPrefab;
    Handle<Object> headTrans;
    DelayExecuter delayExecuter{this};

    // Off the bow with `impulse`; its own end comes `life` seconds later.
    void Loose(SwingArcher& shooter, Vec2 impulse, float gravityScale, float life);
    void HandleAfterShoot(SwingArcher& parent);
    void ActiveTailEffect() { StartTrail(); }

    void FixedUpdate() override { FaceVelocity(); }
    void OnTriggerEnter(const Contact& contact) override;

private:
    void HitArcher(SwingArcher& target);
    Routine CreateBlood(int total, float gravityScale);
};

}  // namespace FunBowMan
}  // namespace cp
