#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/common/PartyGameMaster.h"
#include "games/tankcore/TankShooter.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/overlay/Button.h"
#include "services/Map.h"

namespace cp {

class OneButtonTank;

// The round both tank games play: an arena chosen (or drawn in a tournament),
// one tank per joined seat, a timed round, a point per kill, and a destroyed
// tank back at its seat's start point a few seconds later.
class TankArenaMaster : public PartyGameMaster {
public:
    struct MapHolder {
        int32_t ID = 0;
        Template mapPrefabTrans;
    };
    // What a seat's tanks are made from and where they start.
    struct SeatWiring {
        Template playerPrefab;
        Handle<Object> playerPoint;
        Handle<Button> fireButton;
    };

    static constexpr float kCreateDelay = 0.2f;
    static constexpr float kRespawnDelay = 3;
    static inline int32_t scorePerKill = 1;
    // A little further out than the tables, so the arena's edges stay clear of the pause button.
    static constexpr float kArenaCameraSize = 5.5f;

    TankArenaMaster() { cameraSize = kArenaCameraSize; }

    std::vector<MapHolder> mapHolders;
    Handle<Map> map;
    int32_t mapIndexSelected = -1;
    std::array<SeatWiring, 4> tankSeats;
    Handle<Object> mapSelectionPanelTrans;
    std::array<Handle<Button>, 4> mapButtons;
    Handle<Button> mapBackButton;
    std::vector<Handle<Object>> livePlayers, diedPlayers;

    virtual void StopPlayers() = 0;
    void DestroyAllPlayers();
    void CreateMap();
    void DestroyMap();
    // None while the game is pausing or the round is over.
    OneButtonTank* SpawnTank(PLAYER playerID);

    void HandleMapSelectButtonClick(int32_t mapButtonID);
    void HandlePlayerDeadEvent(OneButtonTank& destroyedTank, const TankShooter& killTank);
    void HideAllUIControl();
    virtual void SubcribeUiEvent();

    SeatWiring& TankSeat(PLAYER p) { return tankSeats[size_t(p)]; }
    static const char* TankName(PLAYER p);

protected:
    void SetUpGame() override;
    void BeginGame() override;
    void ResetField() override;
    void CreatePlayer(PLAYER playerID) override;
    void OnPlay() override;
    void OnStop() override { StopPlayers(); }
    void AfterReport() override;

    // Wires a new tank to its seat's controls.
    virtual void SetUpTank(OneButtonTank& tank, PLAYER playerID) = 0;
    // The score's holder after a kill.
    virtual void PulseScore(Object& holder) = 0;
    // The game's own controls hidden before the round.
    virtual void HideGameControls() {}
    virtual void OnSubRoundStarted() {}

private:
    void ShowMapSelection(bool on);

    bool playRequested_ = false;
};

}  // namespace cp
