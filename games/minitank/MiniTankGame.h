#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/common/PartyGame.h"
#include "games/tankcore/TankArenaMaster.h"
#include "platform/time/Routine.h"

namespace cp {

class HealthUI;
class MTankBulletUI;

// Mini tank: a minute of tank battle with shells, homing missiles and pickups.
class MiniTankGame : public PartyGame<MiniTankGame, TankArenaMaster> {
public:
    enum class PickupItemType : int32_t { SCALE_DOWN = 0, HEALTH = 1, MISSLE = 2 };
    // The gauges of one seat beside its fire button and score.
    struct SeatGauges {
        Handle<MTankBulletUI> bulletUI;
        Handle<HealthUI> healthUI;
    };

    static constexpr float kShakeTime = 0.2f;
    static constexpr float kShakeAmplitude = 0.3f;

    std::vector<Template> pickupItemPrefabs;
    std::array<SeatGauges, 4> gauges;

    void StopPlayers() override;
    void ShakeCamera();
    // Drops a pickup every 5 to 9 s while the round is on.
    Routine CreatePickupItem();

protected:
    void SetUpTank(OneButtonTank& tank, PLAYER playerID) override;
    void PulseScore(Object& holder) override;
    void HideGameControls() override;
    void OnSubRoundStarted() override { StartRoutine(CreatePickupItem()); }

private:
    void DropPickup();
};

}  // namespace cp
