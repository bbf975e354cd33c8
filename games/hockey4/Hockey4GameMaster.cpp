#include "games/hockey4/Hockey4GameMaster.h"

#include <string>

#include "games/common/BySeat.h"
#include "games/common/PartyRound.h"
#include "games/hockey4/Hockey4_Buck.h"
#include "games/hockey4/Hockey4_PaddleTouchpad.h"
#include "match/GameMaster.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Label.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Scene.h"
#include "platform/overlay/TouchPad.h"
#include "platform/tween/Tweens.h"
#include "services/AudioManager.h"
#include "services/GoalPanel.h"

namespace cp {

namespace {

void Show(Object* o, bool on) {
    if (o) o->SetActive(on);
}

constexpr Vec2 kSideways{-9.81f, 0};

}  // namespace

Object* Hockey4GameMaster::PaddleObjectOf(PLAYER p) const {
    return BySeat(p, bluePlayerTrans, redPlayerTrans, yellowPlayerTrans, greenPlayerTrans).Get();
}

Hockey4_PaddleTouchpad* Hockey4GameMaster::PaddleOf(PLAYER p) const {
    Object* o = PaddleObjectOf(p);
    return o ? o->GetComponent<Hockey4_PaddleTouchpad>() : nullptr;
}

Object* Hockey4GameMaster::StartPointOf(PLAYER p) const {
    return BySeat(p, bluePlayerPoint, redPlayerPoint, yellowPlayerPoint, greenPlayerPoint).Get();
}

TouchPad* Hockey4GameMaster::TouchpadOf(PLAYER p) const {
    return BySeat(p, blueTouchpad, redTouchpad, yellowTouchpad, greenTouchpad).Get();
}

Label* Hockey4GameMaster::ScoreTextOf(PLAYER p) const {
    return BySeat(p, blueScoreText, redScoreText, yellowScoreText, greenScoreText).Get();
}

Hockey4_Buck* Hockey4GameMaster::Buck() const { return ComponentOf<Hockey4_Buck>(buckTrans); }

// ---------------------------------------------------------------- lifecycle

void Hockey4GameMaster::Awake() { Instance = this; }

void Hockey4GameMaster::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Hockey4GameMaster::Start() {
    audioManager = GetComponent<AudioManager>();
    PartyRound::BindCanvas(canvas.Get());
    scene().physics().SetGravity(kSideways);
    Invoke(kStartDelay, [this] { PlayGame(); });
}

void Hockey4GameMaster::Update() {
    if (gameState != GameState::PLAYING) return;
    roundTimer -= time().deltaTime;
    if (roundTimer <= 0) {
        roundTimer = 0;
        EndSubRound();
    }
    UpdateTimerUI();
}

// ---------------------------------------------------------------- round flow

void Hockey4GameMaster::PlayGame() {
    currentSubRound = 1;
    roundTimer = roundTime;
    UpdateTimerUI();
    PrepareSubRound();
    PartyRound::StartCountdown([this] { StartRound(); });
}

void Hockey4GameMaster::PrepareSubRound() {
    gameState = GameState::PREPARE;
    for (PLAYER p : kAllPlayers) ShowScore(p, playerScoreList[p] = 0);
    HideAllUIs();
    roundTimer = roundTime;
    UpdateTimerUI();
    CreatePlayers();
    ResetBall();
}

void Hockey4GameMaster::CreatePlayers() {
    HideAllUIs();
    HideAllPlayers();
    for (PLAYER p : kAllPlayers) {
        if (!GameMaster::Instance || !GameMaster::Instance->GetPlayerByPlayerID(p).canJoin) continue;
        Show(PaddleObjectOf(p), true);
        if (Label* text = ScoreTextOf(p)) Show(text->object().Parent(), true);
        CreatePlayer(p);
    }
}

void Hockey4GameMaster::CreatePlayer(PLAYER p) {
    Hockey4_PaddleTouchpad* paddle = PaddleOf(p);
    Object* point = StartPointOf(p);
    if (!paddle || !point) return;
    Hockey4_Buck* buck = Buck();
    paddle->SetUp(TouchpadOf(p), ScoreTextOf(p), point->Position(), p,
                  buck ? buck->GetComponent<Rigidbody>() : nullptr);
    paddle->object().SetPosition(point->Position());
    livePlayers.push_back(paddle);
}

void Hockey4GameMaster::ResetBall() {
    if (Hockey4_Buck* buck = Buck()) buck->ResetPosition();
}

void Hockey4GameMaster::StartRound() {
    if (PartyRound::MusicOn() && audioManager) audioManager->PlayMusic("music", kMusicVolume);
    StartSubRound();
}

void Hockey4GameMaster::StartSubRound() {
    gameState = GameState::PLAYING;
    PartyRound::ShowPauseControl();
    roundTimer = roundTime;
    for (auto& paddle : livePlayers)
        if (paddle) paddle->Play();
    if (Hockey4_Buck* buck = Buck()) buck->Play();
    PlaySound("whistle");
}

void Hockey4GameMaster::EndSubRound() {
    PlaySound("whistle");
    StopPlayers();
    if (Hockey4_Buck* buck = Buck()) buck->Stop();
    if (totalSubRoundMustComplete == currentSubRound) EndRound();
}

void Hockey4GameMaster::EndRound() {
    gameState = GameState::END_ROUND;
    PartyRound::HandOver(*this, GetSortedPlayerScoreList());
    if (audioManager) audioManager->StopMusic();
}

void Hockey4GameMaster::StopPlayers() {
    for (auto& paddle : livePlayers)
        if (paddle) paddle->Stop();
}

void Hockey4GameMaster::HideAllUIs() {
    for (PLAYER p : kAllPlayers) {
        if (TouchPad* pad = TouchpadOf(p)) Show(&pad->object(), false);
        if (Label* text = ScoreTextOf(p)) Show(text->object().Parent(), false);
    }
}

void Hockey4GameMaster::HideAllPlayers() {
    for (PLAYER p : kAllPlayers) Show(PaddleObjectOf(p), false);
    livePlayers.clear();
    diedPlayers.clear();
}

void Hockey4GameMaster::UpdateTimerUI() {
    Label* top = topTimerText.Get();
    Label* bottom = bottomTimerText.Get();
    if (!top || !bottom) return;
    top->text = bottom->text = PartyRound::ClockText(roundTimer);
}

// ---------------------------------------------------------------- goals

void Hockey4GameMaster::IncreaseScore(int32_t team) {
    if (team != kBlueTeam && team != kRedTeam) return;
    PLAYER scorer = team == kBlueTeam ? PLAYER::BLUE : PLAYER::RED;
    PLAYER partner = team == kBlueTeam ? PLAYER::YELLOW : PLAYER::GREEN;
    playerScoreList.Add(scorer, 1);
    playerScoreList.Add(partner, 1);
    for (PLAYER p : {scorer, partner}) {
        ShowScore(p, playerScoreList.Get(scorer));
        if (Label* text = ScoreTextOf(p)) Tweens::Pulse(text->object().Parent(), 1.1f, 0.2f);
    }
    if (auto* banner = ComponentOf<GoalPanel>(goalPanelTrans))
        banner->Show(team == kBlueTeam ? GoalPanel::Position::RIGHT : GoalPanel::Position::LEFT);
    // The mallets are not stopped meanwhile: bots play on, people may keep moving.
    Invoke(kHomeAfterGoal, [this] {
        if (gameState != GameState::PLAYING) return;
        for (auto& paddle : livePlayers)
            if (paddle) paddle->ResetPosition();
    });
    Invoke(kServeAfterGoal, [this] {
        if (gameState != GameState::PLAYING) return;
        if (Hockey4_Buck* buck = Buck()) {
            buck->Play();
            buck->ResetPosition();
        }
        for (auto& paddle : livePlayers)
            if (paddle) paddle->Play();
        PlaySound("whistle");
    });
}

void Hockey4GameMaster::ShowScore(PLAYER seat, int32_t value) {
    if (Label* text = ScoreTextOf(seat)) text->text = std::to_string(value);
}

void Hockey4GameMaster::PlaySound(const char* name, float pitch) {
    if (PartyRound::SoundOn() && audioManager) audioManager->PlaySound(name, pitch);
}

}  // namespace cp
