#pragma once
#include "games/common/FightRoundMaster.h"
#include "games/common/PartyGame.h"

namespace cp {

class EffectController;
class StickmanWarrior;

// Stickman warriors: floppy stick figures with a random weapon each, steered
// by their seat's stick (bots wander and spin). A blow hard enough from a
// rival's weapon hurts, with a damage number, a text naming weapon and part,
// blood and a moment of slow motion; a kill scores a point and the seat's
// stickman is back 3 s later. RED and YELLOW stand on the ceiling.
class StickmanWarriorGameMaster : public PartyGame<StickmanWarriorGameMaster, FightRoundMaster> {
public:
    Handle<EffectController> effectController;

    StickmanWarrior* LiveStickman(PLAYER p) const;

protected:
    void SetUpGame() override;
    std::string PlayerName(PLAYER p) const override;
    float SpawnRotation(PLAYER p) const override;
    void SetUpPlayer(Fighter& fighter, PLAYER p) override;
    void OnRespawned(Fighter& fighter) override;
};

}  // namespace cp
