#pragma once
#include <cstdint>

#include "games/sidefightcore/SideFighter.h"
#include "platform/core/Template.h"
#include "platform/draw/LineRenderer.h"
#include "services/DelayExecuter.h"

namespace cp {

class ShapeRenderer;

namespace FunBowMan {
class Arrow;
}

// A wobbly little archer: a body that a gentle torque keeps upright while it
// stands, its bow leaning with it. A press looses the nocked arrow along the
// bow, the release hops; the next arrow is nocked 2 s after a shot. A bot
// hops now and then and looses when its look-out ray along the bow meets a
// rival.
class SwingArcher : public SideFighter {
public:
    enum class AIState : int32_t { AIMING = 0, SHOOTING = 1 };

    static constexpr float kReloadTime = 2;
    static constexpr float kGroundedAfter = 3;
    static constexpr float kShotImpulse = 15;
    static constexpr float kArrowGravity = 0.1f;
    static constexpr float kArrowLife = 6;
    static constexpr float kDeathFadeDelay = 1.5f, kDeathFade = 1.5f;
    static constexpr float kHideBarAfterDeath = 2;
    static constexpr float kRemoveAfterDeath = 3;

    // --- parts of the template
    Template arrowPrefab;
    Handle<Object> arrowSprawnPoint, topBowPoint, bottomBowPoint, loadedBowPoint, aimHelperTrans, rayStartPoint;
    Template bloodPrefab;
    Handle<ShapeRenderer> sprite;  // what flashes when hit
    Handle<LineRenderer> stringLineTop, stringLineBottom;

    // --- tuning
    float restRotation = 0;
    float muscleStanding = 0.2f;
    float forceJump = 7;
    float shootRayTime = 0.02f;
    float aiJumpTime = 4;

    // --- state
    bool isGrounded = true;
    float timerRevealIsGround = 0;
    Handle<FunBowMan::Arrow> currentArrow;
    bool isReloadedArrow = false;
    float reloadedArrowTmer = 0;
    Color originalColor = Color::White();
    DelayExecuter delayExecuter{this};

    // --- bot
    float shootRayTimer = 0, aiJumpTimer = 0;
    AIState aiState = AIState::AIMING;

    void SetUp(Button* controlButton, HealthUI* healthBar, Label* scoreText, PLAYER p, TEAM t, bool bot,
               DIFFICULTY_LEVEL level, FightRoundMaster& game);
    void Play() override;
    void Shoot() override;
    void Jump() override;
    void ReloadArrow();
    void ShootRay();
    void Standing();
    void DrawStringBow();
    void TakeDamage(float damage, PLAYER killArcher);
    // Along the nocked arrow (the bow's line without one), tip first.
    Vec2 AimDirection() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override { Standing(); }
    void LateUpdate() override { DrawStringBow(); }
    void OnCollisionEnter(const Contact& contact) override;

private:
    void Die(PLAYER killArcher);
    void ShowAimHelper(bool on);
    void FadeAway();
};

}  // namespace cp
