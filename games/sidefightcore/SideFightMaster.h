#pragma once
#include <array>
#include <string>
#include <vector>

#include "games/common/PartyGameMaster.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/overlay/Button.h"
#include "services/HealthUI.h"

namespace cp {

class SideFighter;

// The round of the one-button side-view fighters: a guide card first, one
// fighter per joined seat (each after its own short delay), a point per kill
// and the fallen fighter's seat back in play a few seconds later.
class SideFightMaster : public PartyGameMaster {
public:
    // What a seat's fighters are made from and wired to.
    struct FighterSeat {
        Template playerPrefab;
        Handle<Object> playerPoint;
        Handle<Button> controlButton;
        Handle<HealthUI> healthUI;
    };

    static constexpr float kCreateDelayMin = 0.1f, kCreateDelayMax = 0.4f;
    static constexpr float kRespawnDelay = 3;

    std::array<FighterSeat, 4> fighterSeats;
    std::vector<Handle<Object>> livePlayers, diedPlayers;

    FighterSeat& FighterSeatOf(PLAYER p) { return fighterSeats[size_t(p)]; }

    // Nothing of a seat shows before its fighter is made.
    void HideAllUIControl();
    void StopPlayers();
    void DestroyAllPlayers();
    // Creates the seat's fighter at its start point, set up and listed; none when the game refuses.
    SideFighter* SpawnPlayer(PLAYER playerID);
    // The killer's seat scores and the fallen seat comes back after kRespawnDelay.
    void HandlePlayerDeadEvent(SideFighter& diedPlayer, PLAYER killPlayer);
    void UpdateScoreUI(PLAYER playerID);
    // The live fighter of a seat, if any.
    SideFighter* LiveFighter(PLAYER p) const;

protected:
    void SetUpGame() override { HideAllUIControl(); }
    void BeginGame() override { BeginWithGuide(); }
    void ResetField() override;
    void CreatePlayer(PLAYER p) override;
    void OnPlay() override;
    void OnStop() override { StopPlayers(); }
    void AfterReport() override { audio().PlaySound("victory"); }

    // The game's own per-seat pieces hidden before the round.
    virtual void HideGameControls() {}
    // Whether a fighter may be created now.
    virtual bool CanCreatePlayer() const { return true; }
    // The object name of a seat's fighter ("Blue Snipper").
    virtual std::string PlayerName(PLAYER p) const = 0;
    // The game's own wiring of a new fighter to its seat.
    virtual void SetUpPlayer(SideFighter& fighter, PLAYER p) = 0;
    // A fighter that came back after a fall.
    virtual void OnRespawned(SideFighter& fighter) { (void)fighter; }
    // The arena's loose pieces, made fresh for each round.
    virtual void ResetObstacles() {}
};

}  // namespace cp
