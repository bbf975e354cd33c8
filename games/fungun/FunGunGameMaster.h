#pragma once
#include <array>

#include "games/common/PartyGame.h"
#include "games/sidefightcore/SideFightMaster.h"

namespace cp {

class BulletUI;
class Snipper;

// Fun gun: gunmen on the floor and the ceiling with spinning gun arms. A
// press fires the loaded magazine along the arm, the release hops; a kill
// scores a point and the fallen seat's gunman is back 3 s later (even once
// the round is over: the score map has gone by then). Loose boxes fall
// down or up and give cover.
class FunGunGameMaster : public PartyGame<FunGunGameMaster, SideFightMaster> {
public:
    std::array<Handle<BulletUI>, 4> bulletUIs;
    Template boxesPrefab;
    Handle<Object> boxesTrans;

    FunGunGameMaster() { respawnsAfterRound = true; }

    void CreateObstacles();
    void DestroyObstacles();
    // The live gunman of a seat, if any.
    Snipper* LiveSnipper(PLAYER p) const;

protected:
    void ResetField() override;
    void HideGameControls() override;
    std::string PlayerName(PLAYER p) const override;
    void SetUpPlayer(Fighter& fighter, PLAYER p) override;
    void OnRespawned(Fighter& fighter) override;
};

}  // namespace cp
