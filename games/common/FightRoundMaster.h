#pragma once
#include <array>
#include <string>
#include <vector>

#include "games/common/PartyGameMaster.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "services/HealthUI.h"

namespace cp {

class Fighter;

// The round of the fighting games: one fighter per joined seat, a point per
// kill for the killer's seat, and the fallen seat's fighter back at its start
// point a few seconds later.
class FightRoundMaster : public PartyGameMaster {
public:
    // What a seat's fighters are made from; its control is the seat's `control`.
    struct FighterSeat {
        Template playerPrefab;
        Handle<Object> playerPoint;
        Handle<HealthUI> healthUI;
    };

    static constexpr float kRespawnDelay = 3;

    std::array<FighterSeat, 4> fighterSeats;
    std::vector<Handle<Object>> livePlayers, diedPlayers;

    FighterSeat& FighterSeatOf(PLAYER p) { return fighterSeats[size_t(p)]; }
    template <class T>
    T* ControlOf(PLAYER p) const {
        Object* control = SeatOf(p).control.Get();
        return control ? control->GetComponent<T>() : nullptr;
    }

    // Nothing of a seat shows before its fighter is made.
    void HideAllUIControl();
    void StopPlayers();
    void DestroyAllPlayers();
    // Creates the seat's fighter at its start point, set up and listed; none when the game refuses.
    Fighter* SpawnPlayer(PLAYER playerID);
    // The killer's seat scores and the fallen seat comes back after kRespawnDelay.
    void HandlePlayerDeadEvent(Fighter& diedPlayer, PLAYER killPlayer);
    void UpdateScoreUI(PLAYER playerID);
    // The live fighter of a seat, if any.
    Fighter* LiveFighter(PLAYER p) const;

protected:
    void SetUpGame() override { HideAllUIControl(); }
    void ResetField() override { DestroyAllPlayers(); }
    void CreatePlayer(PLAYER p) override;
    void OnPlay() override;
    void OnStop() override { StopPlayers(); }
    void AfterReport() override { audio().PlaySound("victory"); }

    // How long after the round is prepared a seat's first fighter is made.
    virtual float CreateDelay() { return 0.2f; }
    // The game's own per-seat pieces hidden before the round.
    virtual void HideGameControls() {}
    // Fighters are made only while the round is open (not paused, not over), unless the game
    // brings its fallen back even then.
    bool respawnsAfterRound = false;
    bool CanCreatePlayer() const {
        return respawnsAfterRound || (gameState != GameState::PAUSING && gameState != GameState::END_ROUND);
    }
    // The object name of a seat's fighter ("Blue Snipper").
    virtual std::string PlayerName(PLAYER p) const = 0;
    virtual float SpawnRotation(PLAYER p) const { return (void)p, 0.0f; }
    // The game's own wiring of a new fighter to its seat.
    virtual void SetUpPlayer(Fighter& fighter, PLAYER p) = 0;
    // A fighter that came back after a fall.
    virtual void OnRespawned(Fighter& fighter) { (void)fighter; }
    // The score's holder after a kill: by default it swells, holds a moment and settles.
    virtual void PulseScore(Object* holder);
};

}  // namespace cp
