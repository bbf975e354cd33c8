#include "games/tankcore/TankArenaMaster.h"

#include <cmath>

#include "games/tankcore/OneButtonTank.h"
#include "match/GameMaster.h"
#include "panels/PauseControlPanel.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "services/Countdown_v2.h"

namespace cp {

namespace {
const std::string kNoScore = std::to_string(0);
}  // namespace

GameMaster* TankArenaMaster::Gm() { return GameMaster::Instance; }

const char* TankArenaMaster::TankName(PLAYER p) {
    constexpr const char* names[] = {"Blue Tank", "Red Tank", "Yellow Tank", "Green Tank"};
    return names[size_t(p)];
}

// ---------------------------------------------------------------- start-up

void TankArenaMaster::Start() {
    if (UIMaster* ui = UIMaster::Instance; ui && canvas)
        if (Camera* cam = ui->GetUICamera()) canvas->camera = cam;
    if (!audioManager) audioManager = GetComponent<AudioManager>();
    SubcribeUiEvent();
    HideAllUIControl();
    // A choice made before the first frame stands.
    if (playRequested_) return;
    GameMaster* gm = Gm();
    if (gm && gm->gameMode == GameMaster::GAME_MODE::TOURNAMENT) {
        ShowMapSelection(false);
        playRequested_ = true;
        Invoke(kStartDelay, [this] { PlayGame(); });
        return;
    }
    ShowMapSelection(true);
    // Nobody is there to choose while the bots play on their own.
    if (gm && gm->demoMode && !mapHolders.empty())
        HandleMapSelectButtonClick(engine().random().Range(0, int(mapHolders.size())));
}

void TankArenaMaster::SubcribeUiEvent() {
    Handle<Button>* buttons[] = {&map1Button, &map2Button, &map3Button, &map4Button};
    for (int32_t i = 0; i < 4; ++i)
        if (Button* b = buttons[i]->Get()) b->onClick.Add(*this, [this, i] { HandleMapSelectButtonClick(i); });
}

void TankArenaMaster::HandleMapSelectButtonClick(int32_t mapButtonID) {
    if (playRequested_) return;
    playRequested_ = true;
    mapIndexSelected = mapButtonID;
    ShowMapSelection(false);
    Invoke(kStartDelay, [this] { PlayGame(); });
}

void TankArenaMaster::ShowMapSelection(bool on) {
    Object* panel = mapSelectionPanelTrans.Get();
    if (!panel) return;
    panel->SetActive(on);
    if (on) Tweens::GrowIn(panel, 0.3f);
}

void TankArenaMaster::HideAllUIControl() {
    for (SeatWiring& s : seats) {
        if (Button* b = s.fireButton.Get()) b->object().SetActive(false);
        if (Label* text = s.scoreText.Get()) {
            text->text = kNoScore;
            if (Object* holder = text->object().Parent()) holder->SetActive(false);
        }
    }
    SetClocksShown(false);
    HideGameControls();
}

void TankArenaMaster::SetClocksShown(bool on) {
    for (Label* clock : {bottomTimerText.Get(), topTimerText.Get()})
        if (clock) clock->object().SetActive(on);
}

// ---------------------------------------------------------------- round flow

void TankArenaMaster::PlayGame() {
    roundTimer = roundTime;
    UpdateTimerUI();
    currentSubRound = 1;
    PrepareSubRound();
    Handle<TankArenaMaster> self(this);
    auto start = [self] {
        if (TankArenaMaster* m = self.Get()) m->StartRound();
    };
    if (Countdown_v2::Instance)
        Countdown_v2::Instance->StartCountdown(start);
    else
        start();
}

void TankArenaMaster::PrepareSubRound() {
    gameState = GameState::PREPARE;
    for (PLAYER p : kAllPlayers) playerScoreList[p] = 0;
    SetClocksShown(true);
    for (SeatWiring& s : seats)
        if (Label* text = s.scoreText.Get()) text->text = kNoScore;
    DestroyAllPlayers();
    DestroyMap();
    CreateMap();
    CreatePlayers();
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
    map.Reset();
}

void TankArenaMaster::CreateMap() {
    if (mapHolders.empty()) return;
    GameMaster* gm = Gm();
    if (gm && gm->gameMode == GameMaster::GAME_MODE::TOURNAMENT)
        mapIndexSelected = engine().random().Range(0, int(mapHolders.size()));
    if (mapIndexSelected < 0 || mapIndexSelected >= int32_t(mapHolders.size())) return;
    Object* arena = scene().Instantiate(mapHolders[size_t(mapIndexSelected)].mapPrefabTrans, &object(), {}, 0);
    map = arena->GetComponent<Map>();
}

void TankArenaMaster::CreatePlayers() {
    GameMaster* gm = Gm();
    if (!gm) return;
    for (PLAYER p : kAllPlayers)
        if (gm->GetPlayerByPlayerID(p).canJoin) ExecuteAfterTime(kCreateDelay, [this, p] { CreatePlayer(p); });
}

OneButtonTank* TankArenaMaster::CreatePlayer(PLAYER playerID) {
    if (gameState == GameState::PAUSING || gameState == GameState::END_ROUND) return nullptr;
    SeatWiring& seat = Seat(playerID);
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

void TankArenaMaster::StartRound() {
    GameMaster* gm = Gm();
    if (gm && gm->enableMusic && audioManager) audioManager->PlayMusic("music", kMusicVolume);
    StartSubRound();
}

void TankArenaMaster::StartSubRound() {
    gameState = GameState::PLAYING;
    OnSubRoundStarted();
    if (UIMaster* ui = UIMaster::Instance) {
        ui->ShowPanel(UIMaster::PANEL::PAUSE_CONTROL);
        ui->SetPauseControlButtonPosition(int32_t(PauseControlPanel::POSITION::RIGHT));
    }
    for (Handle<Object>& h : livePlayers)
        if (auto* tank = ComponentOf<OneButtonTank>(h)) tank->Play();
    PlaySound("go");
}

void TankArenaMaster::Update() {
    if (gameState != GameState::PLAYING) return;
    roundTimer -= time().deltaTime;
    if (roundTimer <= 0) {
        roundTimer = 0;
        EndSubRound();
    }
    UpdateTimerUI();
}

void TankArenaMaster::EndSubRound() {
    StopPlayers();
    if (currentSubRound == totalSubRoundMustComplete) EndRound();
    PlaySound("victory");
}

void TankArenaMaster::EndRound() {
    gameState = GameState::END_ROUND;
    if (UIMaster* ui = UIMaster::Instance) ui->HidePanel(UIMaster::PANEL::PAUSE_CONTROL);
    engine().device().Vibrate(-1);
    if (GameMaster* gm = Gm()) gm->HandleEndRoundEvent(GetSortedPlayerScoreList());
    AfterRoundReported();
    if (audioManager) audioManager->StopMusic();
}

// ---------------------------------------------------------------- deaths and scores

void TankArenaMaster::HandlePlayerDeadEvent(OneButtonTank& destroyedTank, const TankShooter& killTank) {
    Object* dead = &destroyedTank.object();
    std::erase_if(livePlayers, [dead](const Handle<Object>& h) { return h.Get() == dead || !h; });
    diedPlayers.push_back(dead);
    PLAYER seat = destroyedTank.player;
    ExecuteAfterTime(kRespawnDelay, [this, seat] {
        if (OneButtonTank* tank = CreatePlayer(seat)) tank->Play();
    });
    playerScoreList[killTank.player] += scorePerKill;
    UpdateScoreUI(killTank.player);
}

void TankArenaMaster::UpdateScoreUI(PLAYER playerID) {
    Label* text = Seat(playerID).scoreText.Get();
    if (!text) return;
    text->text = std::to_string(playerScoreList.Get(playerID));
    if (Object* holder = text->object().Parent()) PulseScore(*holder);
}

void TankArenaMaster::UpdateTimerUI() {
    // Halves go to the even neighbour, as the clock has always shown them.
    std::string shown = std::to_string(long(std::nearbyint(roundTimer)));
    for (Label* clock : {bottomTimerText.Get(), topTimerText.Get()})
        if (clock) clock->text = shown;
}

// ---------------------------------------------------------------- helpers

void TankArenaMaster::ExecuteAfterTime(float time, std::function<void()> task) {
    delayExecuter.Execute(time, [task = std::move(task)](const DelayExecuter::Parameters&) { task(); });
}

bool TankArenaMaster::SoundOn() const {
    GameMaster* gm = Gm();
    return gm && gm->enableSound && audioManager;
}

void TankArenaMaster::PlaySound(const std::string& clip) {
    if (SoundOn()) audioManager->PlaySound(clip);
}

void TankArenaMaster::PlaySound(const std::string& clip, float pitch) {
    if (SoundOn()) audioManager->PlaySound(clip, pitch);
}

void TankArenaMaster::PlaySound(const std::string& clip, float pitch, float volume) {
    if (SoundOn()) audioManager->PlaySound(clip, pitch, volume);
}

}  // namespace cp
