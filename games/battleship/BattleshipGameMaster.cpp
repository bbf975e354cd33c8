#include "games/battleship/BattleshipGameMaster.h"

#include <vector>

#include "ads/AdsManager_V2.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace cp {

namespace {
constexpr float kTurnGrow = 0.3f, kTurnStay = 0.5f, kTurnShrink = 0.2f;

// A turn panel pops up and goes again.
void PopTurnPanel(Object* panel) {
    if (!panel) return;
    TweenManager& tweens = panel->scene().tweens();
    tweens.KillAll(panel);
    panel->SetActive(true);
    panel->SetLocalScale(0.0f);
    tweens.NewSequence(panel)
        .Append(tweens.Scale(panel, 1.0f, kTurnGrow).SetEase(Ease::OUT_BACK))
        .AppendInterval(kTurnStay)
        .Append(tweens.Scale(panel, 0.0f, kTurnShrink));
}
}  // namespace

void BattleshipGameMaster::Start() {
    for (BattleMap* map : {blueBattleMap.Get(), redBattleMap.Get()}) {
        if (!map) continue;
        map->OnFinishFireProcess.Add(*this, [this](BattleMap::FireState state) { HandleFireEvent(state); });
        map->isPlaying = [self = Handle<BattleshipGameMaster>(this)] { return self && self->IsPlaying(); };
        map->audioManager = &audio();
    }
    OwnSceneMaster::Start();
    HideMaps();
}

void BattleshipGameMaster::SubcribeUiEvent() {
    OwnSceneMaster::SubcribeUiEvent();
    Wire(play1PButton, [this] { Play(PLAYER_MODE::ONE_PLAYER); });
    Wire(play2PButton, [this] { Play(PLAYER_MODE::TWO_PLAYER); });
    Wire(blueAutoPlaceButton, [this] {
        if (BattleMap* map = blueBattleMap.Get()) map->AutoPlaceShip();
    });
    Wire(redAutoPlaceButton, [this] {
        if (BattleMap* map = redBattleMap.Get()) map->AutoPlaceShip();
    });
    // Finishing plays its own sound: "click" when the fleet is accepted, "wrongFire" when not.
    for (auto [button, player] : {std::pair{&blueFinishPlaceShipButton, PLAYER::BLUE},
                                  std::pair{&redFinishPlaceShipButton, PLAYER::RED}})
        if (Button* b = button->Get())
            b->onClick.Add(*this, [this, player] { FinishPlacement(player); });
}

void BattleshipGameMaster::HideAllPanels() {
    OwnSceneMaster::HideAllPanels();
    Show(placeShipPanelTrans, false);
    if (AdsManager_V2* ads = AdsManager_V2::Instance()) ads->HideAllNativeAds();
}

void BattleshipGameMaster::HideMaps() {
    for (BattleMap* map : {blueBattleMap.Get(), redBattleMap.Get()})
        if (map) {
            map->Hide();
            map->Deactive();
        }
}

BattleMap* BattleshipGameMaster::TargetOf(PLAYER player) const {
    return player == PLAYER::BLUE ? redBattleMap.Get() : blueBattleMap.Get();
}

// ---------------------------------------------------------------- placement

void BattleshipGameMaster::Play(PLAYER_MODE mode) {
    playMode = mode;
    PlayGame();
}

void BattleshipGameMaster::PlayGame() {
    HideAllPanels();
    PrepareRound();
}

void BattleshipGameMaster::PrepareRound() {
    gameState = GameState::PREPARE;
    for (BattleMap* map : {blueBattleMap.Get(), redBattleMap.Get()})
        if (map) map->Hide();
    // A placement can be left too: the pausing menu's way home is there from the start.
    Show(pauseControlPanelTrans, true);
    PlaceShip_BLUE();
}

void BattleshipGameMaster::PlaceShip_BLUE() {
    Show(homeMenuPanelTrans, false);
    Show(placeShipPanelTrans, true);
    Show(bluePlaceShipPanel, true);
    ShowPlaceShipButtons(PLAYER::BLUE);
    Show(redPlaceShipPanel, false);
    BattleMap *blue = blueBattleMap.Get(), *red = redBattleMap.Get();
    for (BattleMap* map : {blue, red})
        if (map) map->Reset();
    if (red) red->Hide();
    if (blue) blue->ShowToPlace();
}

void BattleshipGameMaster::PlaceShip_RED() {
    Show(placeShipPanelTrans, true);
    Show(bluePlaceShipPanel, false);
    Show(redPlaceShipPanel, true);
    ShowPlaceShipButtons(PLAYER::RED);
    if (BattleMap* blue = blueBattleMap.Get()) blue->Hide();
    if (BattleMap* red = redBattleMap.Get()) red->ShowToPlace();
}

void BattleshipGameMaster::FinishPlacement(PLAYER player) {
    if (gameState != GameState::PREPARE) return;
    BattleMap* map = player == PLAYER::BLUE ? blueBattleMap.Get() : redBattleMap.Get();
    if (!map) return;
    if (map->IsErrorPlacementOfShips()) {
        audio().PlaySound("wrongFire", 1, 0.5f);
        return;
    }
    audio().PlaySound("click");
    if (player == PLAYER::RED)
        StartRound();
    else if (playMode == PLAYER_MODE::TWO_PLAYER)
        PlaceShip_RED();
    else
        StartRoutine(AutoPlaceShip_RED());
}

Routine BattleshipGameMaster::AutoPlaceShip_RED() {
    PlaceShip_RED();
    // The computer's own buttons are not for the person to press.
    HidePlaceShipButtonByPlayer(PLAYER::RED);
    BattleMap* red = redBattleMap.Get();
    if (!red) co_return;
    int shuffles = engine().random().Range(5, 10);
    for (int i = 0; i < shuffles; ++i) {
        red->AutoPlaceShip();
        audio().PlaySound("click");
        co_await WaitSeconds{kShuffleStep};
    }
    red->Hide();
    red->AutoPlaceShip();
    red->AutoPlaceShip();
    audio().PlaySound("click");
    StartRound();
}

void BattleshipGameMaster::HidePlaceShipButtonByPlayer(PLAYER player) { ShowPlaceShipButtons(player, false); }

void BattleshipGameMaster::ShowPlaceShipButtons(PLAYER player, bool on) {
    const Handle<Button>* button = player == PLAYER::BLUE ? &blueAutoPlaceButton
                                   : player == PLAYER::RED ? &redAutoPlaceButton
                                                           : nullptr;
    if (player == PLAYER::RED) Show(computerPlacingTrans, !on);
    if (!button || !*button) return;
    if (Object* parent = (*button)->object().Parent()) parent->SetActive(on);
}

// ---------------------------------------------------------------- battle

void BattleshipGameMaster::StartRound() {
    gameState = GameState::PLAYING;
    Show(pauseControlPanelTrans, true);
    Show(playingPanelTrans, true);
    for (const Handle<Object>* panel : {&blueTurnPanel, &redTurnPanel}) Show(*panel, false);
    Show(placeShipPanelTrans, false);
    for (PLAYER p : {PLAYER::BLUE, PLAYER::RED}) {
        playerScoreList[p] = 0;
        if (Label* text = (p == PLAYER::BLUE ? blueScoreText : redScoreText).Get()) {
            text->text = std::to_string(playerScoreList.Get(p));
            if (Object* parent = text->object().Parent()) parent->SetActive(true);
        }
    }
    BattleMap *blue = blueBattleMap.Get(), *red = redBattleMap.Get();
    for (BattleMap* map : {blue, red})
        if (map) map->StartMatch();
    prevTurn = PLAYER::BLUE;
    if (blue) blue->Deactive();
    if (red) red->ActiveToBeFired();
    audio().PlayMusic("music", 0.4f);
    After(kFirstTurnDelay, [this] { ShowYourTurnPanel(PLAYER::BLUE); });
}

void BattleshipGameMaster::HandleFireEvent(BattleMap::FireState fireStatus) {
    if (!IsPlaying()) return;
    if (fireStatus == BattleMap::FireState::TARGETED_FIRE) {
        playerScoreList[prevTurn] += 1;
        UpdateScoreUIs(prevTurn);
    }
    BattleMap *blue = blueBattleMap.Get(), *red = redBattleMap.Get();
    if ((blue && blue->isAllShipDestroyed()) || (red && red->isAllShipDestroyed())) {
        EndRound();
        return;
    }
    if (fireStatus == BattleMap::FireState::UNTARGETED_FIRE)
        ChangeTurn();
    else
        ArmTurn(prevTurn);
}

void BattleshipGameMaster::ArmTurn(PLAYER player) {
    BattleMap* target = TargetOf(player);
    if (player == PLAYER::RED && playMode == PLAYER_MODE::ONE_PLAYER) {
        if (target) target->ActiveToBeFired(true);
        StartRoutine(AutoFireByCPU_RED());
    } else if (target) {
        target->ActiveToBeFired();
    }
    ShowYourTurnPanel(player);
}

void BattleshipGameMaster::ChangeTurn() {
    prevTurn = prevTurn == PLAYER::RED ? PLAYER::BLUE : PLAYER::RED;
    if (BattleMap* idle = TargetOf(prevTurn == PLAYER::BLUE ? PLAYER::RED : PLAYER::BLUE)) idle->Deactive();
    ArmTurn(prevTurn);
}

Routine BattleshipGameMaster::AutoFireByCPU_RED() { return AutoFire(blueBattleMap); }

Routine BattleshipGameMaster::AutoFire(Handle<BattleMap> target) {
    co_await WaitSeconds{engine().random().Range(1.0f, 2.0f)};
    BattleMap* map = target.Get();
    if (!map) co_return;
    std::vector<GridObject*> open;
    TGrid<GridObject>& grid = map->GetGrid();
    for (int x = 0; x < grid.GetWidth(); ++x)
        for (int y = 0; y < grid.GetHeight(); ++y)
            if (GridObject* cell = grid.GetGridObject(x, y); cell && cell->GetGridStatus() == GridObject::Status::NORMAL)
                open.push_back(cell);
    if (!open.empty()) {
        GridObject* cell = open[size_t(engine().random().Range(0, int(open.size())))];
        Vec2 corner = grid.GetWorldPosition(cell->GetX(), cell->GetY());
        map->ShowFireAddressBar(corner);
        co_await WaitSeconds{1};
        if (BattleMap* still = target.Get()) {
            still->HideFireAddressBar();
            still->Fire(corner);
        }
    }
    co_await WaitSeconds{1};
}

void BattleshipGameMaster::ShowYourTurnPanel(PLAYER player) {
    if (player != PLAYER::BLUE && player != PLAYER::RED) return;
    if (Object* arrow = arrowTrans.Get()) {
        arrow->SetActive(true);
        scene().tweens().KillAll(arrow);
        scene().tweens().Rotate(arrow, player == PLAYER::RED ? 180.0f : 0.0f, player == PLAYER::RED ? 1.0f : 0.5f);
    }
    PopTurnPanel((player == PLAYER::RED ? redTurnPanel : blueTurnPanel).Get());
}

void BattleshipGameMaster::HideAllYourTurnPanel() {
    for (Object* panel : {blueTurnPanel.Get(), redTurnPanel.Get()})
        if (panel) {
            scene().tweens().KillAll(panel);
            scene().tweens().Scale(panel, 0.0f, 1);
        }
    Show(arrowTrans, false);
}

void BattleshipGameMaster::UpdateScoreUIs(PLAYER player) {
    Label* text = (player == PLAYER::BLUE ? blueScoreText : redScoreText).Get();
    if (!text) return;
    text->text = std::to_string(playerScoreList.Get(player));
    if (Object* parent = text->object().Parent()) {
        scene().tweens().KillAll(parent);
        parent->SetLocalScale(1.0f);
        Tweens::Pulse(parent, 1.1f, 0.2f);
    }
}

void BattleshipGameMaster::EndRound() {
    for (BattleMap* map : {blueBattleMap.Get(), redBattleMap.Get()})
        if (map) map->Deactive();
    audio().PlaySound("whistle");
    gameState = GameState::END_ROUND;
    Show(pauseControlPanelTrans, false);
    HideAllYourTurnPanel();
    CloseGame();
    After(kAdDelay, [] {
        if (AdsManager_V2* ads = AdsManager_V2::Instance()) ads->ShowInterstitialAds("");
    });
}

// ---------------------------------------------------------------- leaving and restarting

void BattleshipGameMaster::StopPlay() {
    StopPendingSteps();
    for (BattleMap* map : {blueBattleMap.Get(), redBattleMap.Get()})
        if (map) map->CancelFire();
}

void BattleshipGameMaster::ReplayGame() {
    StopPlay();
    scene().clock().timeScale = 1;
    HideAllPanels();
    PrepareRound();
}

void BattleshipGameMaster::CancelRound() {
    StopPlay();
    scene().clock().timeScale = 1;
    gameState = GameState::END_ROUND;
    HideAllPanels();
    HideMaps();
}

}  // namespace cp
