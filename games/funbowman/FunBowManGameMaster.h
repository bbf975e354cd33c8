#pragma once
#include "games/common/PartyGame.h"
#include "games/sidefightcore/SideFightMaster.h"

namespace cp {

class SwingArcher;

// Fun bowman: wobbly archers on the floor and the ceiling, their bows leaning
// with their bodies. A press looses the nocked arrow, the release hops; an
// arrow in a rival takes 40 health and stays in it; a kill scores a point and
// the seat's next archer comes 3 s later. The guide shows until it has been
// closed once on this device.
class FunBowManGameMaster : public PartyGame<FunBowManGameMaster, SideFightMaster> {
public:
    static constexpr const char* kGuideKey = "IsShowGuidePanel_FunBowManGame";

    FunBowManGameMaster() { guideShownKey = kGuideKey; }

    SwingArcher* LiveArcher(PLAYER p) const;
    // The flight trails of every arrow in the game go out.
    void StopAllTrails();
    // Archers never meet one another, only the arena and arrows.
    void RemoveCollisionBetweenPlayers(SwingArcher& newcomer);

protected:
    std::string PlayerName(PLAYER p) const override;
    float SpawnRotation(PLAYER p) const override;
    void SetUpPlayer(Fighter& fighter, PLAYER p) override;
};

}  // namespace cp
