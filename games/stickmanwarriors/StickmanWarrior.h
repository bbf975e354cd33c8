#pragma once
#include <cstdint>
#include <vector>

#include "games/common/Fighter.h"
#include "platform/core/Template.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Rigidbody.h"
#include "services/HealthUI.h"

namespace cp {

class FightRoundMaster;

// A floppy stick figure with one weapon: its seat's stick pulls its head and
// the rest follows through the joints. A bot wanders from one random point to
// the next, spinning, and hits whatever it meets. At no health it falls apart.
class StickmanWarrior : public Fighter {
public:
    enum class State : int32_t { READY = 0, PLAYING = 1, DIED = 2 };

    static constexpr float kPieceLife = 5;

    // --- seat
    bool isAI = false;
    Handle<Joystick> joystick;
    Handle<HealthUI> healthUI;

    // --- the ragdoll
    Handle<Object> head, upperBody, lowerBody, upperLeftArm, lowerLeftArm, upperRightArm, lowerRightArm, upperLeftLeg,
        lowerLeftLeg, upperRightLeg, lowerRightLeg;
    Handle<Rigidbody> headRb, bodyRb;
    float force = 100;
    int32_t maxHealth = 100;
    int32_t currentHealth = 100;
    std::vector<Template> weaponPrefabsList;
    Handle<Object> weaponPointTrans;
    State state = State::READY;

    // --- bot
    float aiMoveTimer = 0;
    float aiMoveTime = 1;
    Vec2 aiTargetMovePosition;
    float aiRotationSpeed = 2;

    void SetUp(Joystick* stick, HealthUI* health, Label* scoreText, TEAM t, PLAYER p, bool bot, FightRoundMaster& game);
    void SetGravity();
    void Play() override;
    void Stop() override { state = State::READY; }
    void TakeDamage(int damage, PLAYER attackPlayer);
    Vec2 GetTargetPosition();
    State GetState() const { return state; }
    // RED and YELLOW hang from the ceiling, turned over.
    bool OnCeiling() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void Steer();
    void Wander();
    void FallApart();
    void AdoptParts();

    Handle<FightRoundMaster> game_;
};

}  // namespace cp
