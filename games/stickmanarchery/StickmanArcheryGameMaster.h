#pragma once
#include "games/common/FightRoundMaster.h"
#include "games/common/PartyGame.h"

namespace cp {

class Archers;

// Stickman archery: a timing duel of stick-figure archers whose bows sweep up
// and down; a press looses the arrow. Each part an arrow strikes takes its
// damage less its armour; a kill scores a point and the seat's next archer
// slides in 3 s later. BLUE and YELLOW hold the right, RED and GREEN the left;
// RED and YELLOW hang from the ceiling.
class StickmanArcheryGameMaster : public PartyGame<StickmanArcheryGameMaster, FightRoundMaster> {
public:
    static constexpr float kSlideIn = 10;
    static constexpr float kSlideTime = 2;

    void DeadHandler(Archers& diedPlayer, PLAYER killPlayer);
    void UpdateScoreUIs(PLAYER player) { UpdateScoreUI(player); }
    Archers* LiveArcher(PLAYER p) const;
    // A fallen ragdoll lies where the seat's next archer stands: the living never touch the dead.
    void KeepApart(Object& figure, const std::vector<Handle<Object>>& others);

protected:
    std::string PlayerName(PLAYER p) const override;
    float SpawnRotation(PLAYER p) const override;
    void SetUpPlayer(Fighter& fighter, PLAYER p) override;
    void OnRespawned(Fighter& fighter) override;
    void PulseScore(Object* holder) override;
};

}  // namespace cp
