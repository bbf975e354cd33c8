#pragma once
#include <string>
#include <vector>

#include "games/tankcore/OneButtonTank.h"
#include "platform/base/Color.h"
#include "platform/physics/RayHit.h"
#include "platform/time/Routine.h"

namespace cp {

class BTankBulletUI;

// A bouncy tank: one bullet that reloads in a second, and a bot that aims
// with a ray that bounces off the walls as its bullet would.
class BTank : public OneButtonTank {
public:
    static constexpr float kShrinkDelay = 3;
    static constexpr float kShrinkTime = 0.2f;
    static constexpr float kRemoveDelay = 5;
    static constexpr float kRayDistance = 1000;

    Handle<BTankBulletUI> bulletUI;
    Template bulletPrefab;
    std::string bulletKey;
    Color mainColor = Color::White();  // the hull takes it

    float loadBulletRate = 1;
    float loadBulletTimer = 0;
    int maxBullet = 1;
    int loadedBulletCount = 0;

    BTank() { rotationSpeed = 150; }

    void SetUp(Button* shootButton, BTankBulletUI* bulletUI, Label* scoreText, PLAYER playerID, TEAM team, bool isAI,
               DIFFICULTY_LEVEL level);
    void Stop();
    void RequestToFire() { PressButton(); }
    void StopRequestToFire() { ReleaseButton(); }
    Routine FireRoutine(int numShoot, float rate);
    bool HasRivalDetected(const std::vector<RayHit>& hitList) const;
    bool CanMove() const override;
    void DestroyTank(const TankShooter& killTank);

    void Start() override;

protected:
    bool HasAmmo() const override { return loadedBulletCount > 0; }
    void Fire() override;
    void CalculateBulletLogic() override;
    void BotLookOut() override;

private:
    void Squash();
    // What the bot's bouncing ray meets along `direction` from the muzzle.
    std::vector<RayHit> Sight(Vec2 direction, int maxHit) const;
};

}  // namespace cp
