#pragma once
#include <string>

#include "games/minitank/MiniTankGame.h"
#include "games/tankcore/OneButtonTank.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayHit.h"
#include "platform/time/Routine.h"

namespace cp {

class HealthUI;
class MTankBulletUI;

// A mini tank: five shells that reload one a second, two homing missiles
// from a pickup, 100 health, and a bot that looks along its barrel.
class MTank : public OneButtonTank {
public:
    static constexpr float kWreckDelay = 3;
    static constexpr float kShrinkTime = 0.2f;
    static constexpr float kRemoveDelay = 10;
    static constexpr float kScaleDownTime = 5;
    static constexpr float kScaleDownScale = 0.5f;

    Handle<MTankBulletUI> bulletUI;
    Handle<HealthUI> healthUI;
    Template bulletPrefab;
    std::string bulletKey;
    Template misslePrefab;
    std::string missleKey;
    Handle<Object> misslePoint1, misslePoint2;

    int maxBullet = 5;
    int loadedBulletCount = 0;
    float loadBulletRate = 1;
    float loadBulletTimer = 0;
    float fireRate = 5;
    int missleCount = 0;

    float maxHealth = 100;
    float currHealth = 100;

    int totalFirePerRequest_AI = 1;
    float delayBetweenFire_AI = 0.2f;

    MTank() {
        botDriveMin = 0.5f;
        botDriveMax = 1.5f;
    }

    void SetUp(Button* shootButton, MTankBulletUI* bulletUI, HealthUI* healthUI, Label* scoreText, TEAM team,
               PLAYER player, bool isAI, DIFFICULTY_LEVEL level);
    void Stop();

    void RequestToFireAndMove() { PressButton(); }
    void RequestToStop() { ReleaseButton(); }
    // The bot's burst: that many presses, `delay` apart.
    Routine RequestToFire(int quantity, float delay);
    bool CanMove() const override;

    Routine FireCoroutine(int numShoot, float rate);
    void LaunchMissle();

    void TakeDamage(float damage, const TankShooter& rivalTank);
    void DestroyTank(const TankShooter& killTank);
    void HandlePickupItemEvent(MiniTankGame::PickupItemType item);
    Routine ScaleDown(float time, float scale);

    void Awake() override;
    void Start() override;

protected:
    bool HasAmmo() const override { return loadedBulletCount > 0 || missleCount > 0; }
    void Fire() override;
    void CalculateBulletLogic() override;
    void DrawBotFigures() override;
    void BotLookOut() override { LookForTargets(); }

private:
    // What the bot sees along a direction from the muzzle: the first wall,
    // tank or pickup (not projectiles, not its own body, not other trigger areas).
    RayHit LookOut(Vec2 direction) const;
    void LookForTargets();
    void ShowMounts();
};

}  // namespace cp
