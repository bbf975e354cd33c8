#pragma once
#include <array>

#include "games/common/PartyGame.h"
#include "games/tankcore/TankArenaMaster.h"

namespace cp {

class BTankBulletUI;

// Bouncy tank: a minute of one-bullet tanks whose shots rebound off the walls.
// The one game that answers the match driver's forced end of a round.
class BouncyTankGameMaster : public PartyGame<BouncyTankGameMaster, TankArenaMaster> {
public:
    static constexpr const char* GAME_NAME = "BouncyTankGame";

    std::array<Handle<BTankBulletUI>, 4> bulletUIs;  // the seats' reload bars

    void SubcribeUiEvent() override;
    void StopPlayers() override;

protected:
    void SetUpTank(OneButtonTank& tank, PLAYER playerID) override;
    void PulseScore(Object& holder) override;
    void HideGameControls() override;
    // The clip starts twice at the end: once here, once for the round.
    void AfterReport() override {
        audio().PlaySound("victory");
        TankArenaMaster::AfterReport();
    }

private:
    // A forced end counts only while the round is being played: during the
    // map choice, the countdown or after the end there is no round to end.
    void OnForceEndRound();
};

}  // namespace cp
