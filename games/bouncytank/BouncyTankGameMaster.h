#pragma once
#include <array>

#include "games/tankcore/TankArenaMaster.h"
#include "match/GameMaster.h"
#include "platform/base/Event.h"

namespace cp {

class BTankBulletUI;

// Bouncy tank: a minute of one-bullet tanks whose shots rebound off the walls.
// The one game that answers the match driver's forced end of a round.
class BouncyTankGameMaster : public TankArenaMaster {
public:
    static constexpr const char* GAME_NAME = "BouncyTankGame";
    static inline BouncyTankGameMaster* Instance = nullptr;

    std::array<Handle<BTankBulletUI>, 4> bulletUIs;  // the seats' reload bars

    void Awake() override { Instance = this; }
    void OnDestroy() override;

    void SubcribeUiEvent() override;
    void UnSubscribeEvents();
    void StopPlayers() override;

protected:
    void SetUpTank(OneButtonTank& tank, PLAYER playerID) override;
    void PulseScore(Object& holder) override;
    void HideGameControls() override;
    void AfterRoundReported() override { PlaySound("victory"); }

private:
    // A forced end counts only while the round is being played: during the
    // map choice, the countdown or after the end there is no round to end.
    void OnForceEndRound();

    Handle<GameMaster> forceEndSource_;
    Event<>::Token forceEndToken_ = 0;
};

}  // namespace cp
