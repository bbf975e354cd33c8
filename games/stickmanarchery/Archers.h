#pragma once
#include <cstdint>

#include "games/common/Fighter.h"
#include "platform/core/Template.h"
#include "platform/draw/LineRenderer.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Rigidbody.h"
#include "services/DelayExecuter.h"

namespace cp {

class FightRoundMaster;

namespace StickmanArchery {
class Arrow;
}

// A stick-figure archer posed by code: its bow sweeps from 80 degrees below
// the horizontal to 80 above and back, body, shoulder, drawing arm and legs
// following; a press looses the nocked arrow. A new arrow is nocked
// `timeLoadArrow` after a shot. At no health the hinges go on and it falls
// as a ragdoll, and this behaviour leaves the body.
class Archers : public Fighter {
public:
    enum class SIDE : int32_t { LEFT = 0, RIGHT = 1 };
    enum class State : int32_t { READY = 0, PLAYING = 1, DEAD = 2 };
    enum class RotateDirection : int32_t { UP = 0, DOWN = 1 };

    static constexpr float kMaxAngle = 80;
    static constexpr float kShotPause = 0.5f;
    static constexpr float kNockTime = 0.15f;
    static constexpr float kBaseLife = 1;

    // --- seat
    bool isAI = false;
    Handle<Button> controlButton;
    Handle<Image> healthBarImage;
    SIDE side = SIDE::RIGHT;
    State state = State::READY;

    // --- health and aim
    float maxHealth = 100;
    float currHealth = 100;
    float shootAngle = 0;
    float speedChangingShootAngle = 60;
    RotateDirection rotateDirection = RotateDirection::UP;
    float maxShootForce = 30;
    float currShootForce = 0;

    // --- bow and arrow
    Handle<Object> bow, topPointBow, bottomPointBow;
    Handle<LineRenderer> stringLineTop, stringLineBottom;
    Handle<StickmanArchery::Arrow> currentArrow;
    Template arrowPrefab;
    float msArrow = 0.65f / 30;
    float maxDeltaX = 0.65f;
    float defaultXPosArrow = 0;
    bool isArrowLoaded = false;
    float timeLoadArrow = 1;
    float timer_LoadArrow = 0;
    bool isJustShooted = false;

    // --- pose (angles in degrees, for an archer facing right)
    Handle<Rigidbody> rbBody;  // the upper body, which leans
    float rotateBodyScale = 5, rorateBodySpeed = 5;
    Handle<Object> shoulder;
    float rotateShoulderScale = 1.25f, rotateShoulderSpeed = 5;
    Handle<Object> upperRightArm, lowerRightArm;
    float delAngleUpperRightArm = -40, rsUpperRightArm = -3;
    float deltaAngleLowerRightArm = -90, rsLowerRightArm = -2;
    Handle<Object> transULLeg, transLLLeg, transURLeg, transLRLeg;
    float delAngleULLeg = -12, delAngleLLLeg = 6, delAngleURLeg = 12, delAngleLRLeg = -6;
    float rsULLeg = 16, rsLLLeg = -24, rsURLeg = 16, rsLRLeg = -24;

    Handle<Object> baseGO, raycastPoint;

    // --- bot
    float shootRayTimer = 0;
    float shootRayTime = 0.02f;

    void SetUp(Button* button, Image* healthBar, Label* scoreText, TEAM t, PLAYER p, bool bot,
               GameMaster::DIFFICULTY_LEVEL level, FightRoundMaster& game);
    void Play() override { state = State::PLAYING; }
    void Stop() override { state = State::READY; }
    void LoadArrow();
    void Shoot();
    void ShootRay();
    void DrawStringBow();
    void TakeDamage(float damage, PLAYER killPlayer);
    void UpdateHealthBarUI();
    void Die(PLAYER killPlayer);
    // RED and YELLOW hang from the ceiling.
    bool OnCeiling() const;
    // +1 facing right, -1 facing left: the pose's turns as the archer sees them.
    float Facing() const { return side == SIDE::RIGHT ? 1.0f : -1.0f; }
    // Where the nocked arrow (or the bow, without one) points, in the world.
    Vec2 AimDirection() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override { DrawStringBow(); }
    void OnDestroy() override;

    DelayExecuter delayExecuter{this};

private:
    void SweepAim(float dt);
    void Pose(float dt);
    void UnbindButton();

    Handle<FightRoundMaster> game_;
    Handle<Button> boundButton_;
    Event<>::Token pressToken_ = 0;
};

}  // namespace cp
