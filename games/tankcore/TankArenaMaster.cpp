/*
 * Runs the tank round from arena choice to scoring. A pick from the panel, or the tournament
 * branch, sets playRequested_ and calls PlayGame after startDelay. ResetField clears both tank
 * lists and the old arena before building the next one. Tanks come from SpawnTank both at the
 * start and after a death, and a killed tank moves from livePlayers to diedPlayers so that a later
 * reset can still destroy it.
 */
#include "games/tankcore/TankArenaMaster.h"

#include "games/tankcore/OneButtonTank.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"

namespace cp {

const char* TankArenaMaster::TankName(PLAYER p) {
    constexpr const char* names[] = {"Blue Tank", "Red Tank", "Yellow Tank", "Green Tank"};
    return names[size_t(p)];
}

// ---------------------------------------------------------------- start-up

void TankArenaMaster::SetUpGame() {
    SubcribeUiEvent();
    HideAllUIControl();
}

void TankArenaMaster::BeginGame() {
    // A choice made before the first frame stands.
    if (playRequested_) return;
    if (Round().gameMode == GameMaster::GAME_MODE::TOURNAMENT) {
        // No index is chosen here: in a tournament CreateMap draws one whenever it runs, so the
        // arena can change with each ResetField.
        ShowMapSelection(false);
        playRequested_ = true;
        After(startDelay, [this] { PlayGame(); });
        return;
    }
    ShowMapSelection(true);
    // Nobody is there to choose while the bots play on their own.
    if (Round().demo && !mapHolders.empty())
        HandleMapSelectButtonClick(engine().random().Range(0, int(mapHolders.size())));
}

void TankArenaMaster::SubcribeUiEvent() {
    for (int32_t i = 0; i < 4; ++i)
        if (Button* b = mapButtons[size_t(i)].Get()) b->onClick.Add(*this, [this, i] { HandleMapSelectButtonClick(i); });
    if (Button* b = mapBackButton.Get())
        b->onClick.Add(*this, [this] {
            // Back works only until an arena is picked; after that a start is already waiting on
            // startDelay.
            if (!playRequested_) Round().ui.leaveToGameList();
        });
}

void TankArenaMaster::HandleMapSelectButtonClick(int32_t mapButtonID) {
    // The first pick wins: a second tap during startDelay returns here, so PlayGame is not
    // scheduled twice and the index stays put.
    if (playRequested_) return;
    playRequested_ = true;
    mapIndexSelected = mapButtonID;
    ShowMapSelection(false);
    After(startDelay, [this] { PlayGame(); });
}

void TankArenaMaster::ShowMapSelection(bool on) {
    Object* panel = mapSelectionPanelTrans.Get();
    if (!panel) return;
    panel->SetActive(on);
    if (on) Tweens::GrowIn(panel, 0.3f);
}

void TankArenaMaster::HideAllUIControl() {
    for (PLAYER p : kAllPlayers) {
        playerScoreList[p] = 0;
        WriteScore(p);
        ShowSeatUi(p, false);
    }
    ShowClocks(false);
    HideGameControls();
}

// ---------------------------------------------------------------- round flow

void TankArenaMaster::ResetField() {
    DestroyAllPlayers();
    DestroyMap();
    CreateMap();
}

void TankArenaMaster::DestroyAllPlayers() {
    for (auto* list : {&livePlayers, &diedPlayers}) {
        for (Handle<Object>& h : *list)
            if (Object* o = h.Get()) o->Destroy();
        list->clear();
    }
}

void TankArenaMaster::DestroyMap() {
    if (Map* m = map.Get()) m->object().Destroy();
    // Emptied explicitly because CreateMap may return early, and map must not go on naming the
    // destroyed arena.
    map.Reset();
}

void TankArenaMaster::CreateMap() {
    if (mapHolders.empty()) return;
    if (Round().gameMode == GameMaster::GAME_MODE::TOURNAMENT)
        mapIndexSelected = engine().random().Range(0, int(mapHolders.size()));
    // mapIndexSelected starts at -1, so without a pick the field stays bare instead of indexing
    // outside mapHolders.
    if (mapIndexSelected < 0 || mapIndexSelected >= int32_t(mapHolders.size())) return;
    Object* arena = scene().Instantiate(mapHolders[size_t(mapIndexSelected)].mapPrefabTrans, &object(), {}, 0);
    map = arena->GetComponent<Map>();
}

void TankArenaMaster::CreatePlayer(PLAYER p) {
    After(kCreateDelay, [this, p] { SpawnTank(p); });
}

OneButtonTank* TankArenaMaster::SpawnTank(PLAYER playerID) {
    // Tested when the delay ends, not when it was set: a respawn booked one second before the
    // round ends can find END_ROUND here and makes no tank.
    if (gameState == GameState::PAUSING || gameState == GameState::END_ROUND) return nullptr;
    SeatWiring& seat = TankSeat(playerID);
    Object* point = seat.playerPoint.Get();
    Vec2 at = point ? point->Position() : Vec2{};
    float angle = float(engine().random().Range(0, 360));
    Object* tankObject = scene().Instantiate(seat.playerPrefab, &object(), at, angle);
    tankObject->name = TankName(playerID);
    auto* tank = tankObject->GetComponent<OneButtonTank>();
    if (!tank) {
        tankObject->Destroy();
        return nullptr;
    }
    SetUpTank(*tank, playerID);
    livePlayers.push_back(tankObject);
    return tank;
}

// Starts the tanks already listed; one that respawns later gets its Play from
// HandlePlayerDeadEvent.
void TankArenaMaster::OnPlay() {
    OnSubRoundStarted();
    for (Handle<Object>& h : livePlayers)
        if (auto* tank = ComponentOf<OneButtonTank>(h)) tank->Play();
    audio().PlaySound("go");
}

void TankArenaMaster::AfterReport() { audio().PlaySound("victory"); }

// ---------------------------------------------------------------- deaths and scores

void TankArenaMaster::HandlePlayerDeadEvent(OneButtonTank& destroyedTank, const TankShooter& killTank) {
    Object* dead = &destroyedTank.object();
    // Handles whose object is already gone are dropped in the same pass.
    std::erase_if(livePlayers, [dead](const Handle<Object>& h) { return h.Get() == dead || !h; });
    diedPlayers.push_back(dead);
    PLAYER seat = destroyedTank.player;
    // The seat is captured rather than the tank, which may no longer exist when the delay ends.
    After(kRespawnDelay, [this, seat] {
        if (OneButtonTank* tank = SpawnTank(seat)) {
            tank->GrantGrace(OneButtonTank::kRespawnGrace);
            tank->Play();
        }
    });
    playerScoreList[killTank.player] += scorePerKill;
    WriteScore(killTank.player);
    if (Label* text = SeatOf(killTank.player).scoreText.Get())
        if (Object* holder = text->object().Parent()) PulseScore(*holder);
}

}  // namespace cp
