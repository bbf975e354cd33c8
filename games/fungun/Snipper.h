#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/sidefightcore/SideFighter.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TweenHandle.h"

namespace cp {

class BulletUI;
class ShapeRenderer;

// A little gunman whose gun arm spins all the time: a press empties the
// magazine in a burst along the arm, the release hops sideways (away from the
// last wall it touched). Rounds load one a second; a bot fires when its
// look-out ray along the arm finds a rival, or now and then on a timer.
class Snipper : public SideFighter {
public:
    enum class ShootState : int32_t { AIMING = 0, SHOOTING = 1 };

    // --- parts of the template
    Handle<BulletUI> bulletUI;
    Handle<ShapeRenderer> headSP;
    Handle<Object> gunArmTrans;        // turns about its own origin, the arm's pivot
    Handle<Object> bulletSprawnPoint;  // the muzzle
    Handle<Object> aimHelperTrans;
    Handle<Object> lookTrans;    // the drawn gunman, turned over for a ceiling seat
    Handle<Object> figureTrans;  // the body under lookTrans, mirrored to face the way it hops
    Template bulletPrefab;
    std::string bulletKey;
    Template deadPrefab;
    uint32_t m_WhatIsGround = 0xFFFFFFFFu;
    Handle<Object> m_GroundCheck;

    // --- tuning
    float jumpForceY = 350;
    float jumpForceX = 150;
    float weaponRPM = 40;
    float loadBulletTime = 1;
    int32_t maxBullet = 5;
    float shootingRate = 10;
    float k_GroundedRadius = 0.2f;
    float pitchAk17Sound = 0.8f;

    // --- state
    ShootState shootState = ShootState::AIMING;
    int32_t loadedBullet = 5;
    float loadBulletTimer = 0;
    bool isFacingRight = false;
    std::vector<Handle<Collider>> colliderList;
    Color originalColor = Color::White();
    TweenHandle dotSequence;

    // --- bot
    float aiShootingTime = 5, aiShootingTimer = 0;
    float shootRaycastTime = 0.05f, shootRaycastTimer = 0;
    bool isTargeted = false;

    void SetUp(Button* controlButton, BulletUI* bullets, HealthUI* health, Label* score, TEAM t, PLAYER p, bool isAI,
               DIFFICULTY_LEVEL level, FightRoundMaster& game);
    // A bot's health and timings for its level.
    void ApplyBotLevel(DIFFICULTY_LEVEL level);

    void Play() override;
    void Shoot() override;
    void Jump() override;
    void ShootRay();
    bool IsStandOnGround() const;
    void TakeDamage(float damage, PLAYER killPlayer);
    void CreateDeadPlayer();
    void UpdateHealthUI() { SideFighter::UpdateHealthUI(); }
    // From the arm's pivot through the muzzle.
    Vec2 AimDirection() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;

private:
    Routine ShootCoroutine(int numShoot, float rate);
    void FireOne();
    void ShowAimHelper(bool on);
    void UpdateBullets();
    // The look of a gunman on its way to the ceiling or floor: turned over, facing its hops.
    void FaceLook();
};

}  // namespace cp
