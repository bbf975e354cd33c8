#include "games/pong/PongGameMaster.h"

#include <algorithm>
#include <exception>
#include <string>

#include "games/common/BySeat.h"
#include "games/common/PartyRound.h"
#include "games/pong/PongBorder.h"
#include "games/pong/PongPaddle.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "platform/base/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

void Show(Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

PongPaddle* PongGameMaster::PaddleOf(PLAYER p) const {
    return BySeat(p, bluePlayer, redPlayer, yellowPlayer, greenPlayer).Get();
}

PongBorder* PongGameMaster::BorderOf(PLAYER p) const {
    return BySeat(p, bottomBorder, topBorder, rightBorder, leftBorder).Get();
}

Joystick* PongGameMaster::JoystickOf(PLAYER p) const {
    return BySeat(p, blueJoystick, redJoystick, yellowJoystick, greenJoystick).Get();
}

Label* PongGameMaster::ScoreTextOf(PLAYER p) const {
    return BySeat(p, blueScoreText, redScoreText, yellowScoreText, greenScoreText).Get();
}

// ---------------------------------------------------------------- lifecycle

void PongGameMaster::Awake() {
    if (!Instance) Instance = this;
}

void PongGameMaster::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PongGameMaster::Start() {
    audioManager = GetComponent<AudioManager>();
    if (!canvas) canvas = object().GetComponentInChildren<Canvas>();
    PartyRound::BindCanvas(canvas.Get());
    Invoke(kStartDelay, [this] { PlayGame(); });
}

void PongGameMaster::Update() {
    if (gameState != GameState::PLAYING) return;
    float dt = time().deltaTime;
    timerCreateBall += dt;
    if (timerCreateBall >= timeCreateBall) {
        timerCreateBall = 0;
        CreateBall();
    }
    roundTimer -= dt;
    if (roundTimer <= 0) EndSubRound();
    oneSecondTimer += dt;
    if (oneSecondTimer >= 1) {
        oneSecondTimer = 0;
        UpdateTimerUI();
    }
}

// ---------------------------------------------------------------- round flow

void PongGameMaster::PlayGame() {
    currentSubRound = 1;
    roundTimer = roundTime;
    UpdateTimerUI();
    PrepareSubRound();
    PartyRound::StartCountdown([this] { StartRound(); });
}

void PongGameMaster::PrepareSubRound() {
    gameState = GameState::PREPARE;
    for (PLAYER p : kAllPlayers) WriteLives(p);
    HideAllUIs();
    HideAllPlayers();
    CreatePlayers();
}

void PongGameMaster::StartRound() {
    if (PartyRound::MusicOn() && audioManager) audioManager->PlayMusic("music", kMusicVolume);
    PlaySound("whistle");
    StartSubRound();
}

void PongGameMaster::StartSubRound() {
    gameState = GameState::PLAYING;
    PartyRound::ShowPauseControl();
    roundTimer = roundTime;
    for (auto& paddle : livePlayers)
        if (paddle) paddle->Play();
    Invoke(kFirstBallDelay, [this] { CreateBall(); });
}

void PongGameMaster::EndSubRound() {
    StopPlayers();
    for (auto& ball : ballList) {
        try {
            if (Object* o = ball.Get()) o->Destroy();
        } catch (const std::exception& e) {
            Log::Error(std::string("PongGameMaster => EndSubRound => removing a ball failed: ") + e.what());
        }
    }
    PlaySound("victory");
    if (totalSubRoundMustComplete == currentSubRound) EndRound();
}

void PongGameMaster::EndRound() {
    gameState = GameState::END_ROUND;
    PartyRound::HandOver(*this, GetSortedPlayerScoreList());
    if (audioManager) audioManager->StopMusic();
}

// ---------------------------------------------------------------- seats

void PongGameMaster::HideAllUIs() {
    for (PLAYER p : kAllPlayers) {
        if (Joystick* stick = JoystickOf(p)) Show(&stick->object(), false);
        if (Label* text = ScoreTextOf(p)) Show(text->object().Parent(), false);
    }
}

void PongGameMaster::HideAllPlayers() {
    for (PLAYER p : kAllPlayers) {
        if (PongPaddle* paddle = PaddleOf(p)) Show(&paddle->object(), false);
        if (PongBorder* border = BorderOf(p)) border->ShowFixedBorder();
    }
}

void PongGameMaster::CreatePlayers() {
    for (PLAYER p : kAllPlayers)
        if (GameMaster::Instance && GameMaster::Instance->GetPlayerByPlayerID(p).canJoin) CreatePlayer(p);
}

void PongGameMaster::CreatePlayer(PLAYER p) {
    PongPaddle* paddle = PaddleOf(p);
    if (!paddle) return;
    Show(&paddle->object(), true);
    paddle->SetUp(JoystickOf(p), ScoreTextOf(p), p);
    livePlayers.push_back(paddle);
    if (PongBorder* border = BorderOf(p)) border->HideFixedBorder();
    playerScoreList[p] = initScore;
    WriteLives(p);
}

void PongGameMaster::StopPlayers() {
    for (auto& paddle : livePlayers)
        if (paddle) paddle->Stop();
}

// ---------------------------------------------------------------- play

void PongGameMaster::CreateBall() {
    Object* ball = scene().Instantiate(ballTemplate, &object(), {0, 0}, 0);
    ball->name = "Ball";
    ballList.push_back(ball);
    PlaySound("sprawn");
}

void PongGameMaster::DecreaseScore(PLAYER p) {
    if (gameState != GameState::PLAYING) return;
    int32_t& lives = playerScoreList[p];
    lives -= 1;
    if (lives <= 0) {
        lives = 0;
        if (PongBorder* border = BorderOf(p)) border->ShowFixedBorder();
        HandlePlayerDieEvent(PaddleOf(p));
    }
    WriteLives(p);
    if (Label* text = ScoreTextOf(p)) Tweens::Pulse(text->object().Parent(), 1.1f, 0.2f);
}

void PongGameMaster::HandlePlayerDieEvent(PongPaddle* diedPlayer) {
    if (gameState != GameState::PLAYING || !diedPlayer) return;
    diedPlayers.push_back(diedPlayer);
    std::erase_if(livePlayers, [diedPlayer](const Handle<PongPaddle>& h) { return h.Get() == diedPlayer; });
    diedPlayer->Stop();
    Show(&diedPlayer->object(), false);
    PlaySound("die");
}

void PongGameMaster::UpdateTimerUI() {
    Label* top = topTimerText.Get();
    Label* bottom = bottomTimerText.Get();
    if (!top || !bottom) return;
    top->text = bottom->text = PartyRound::ClockText(roundTimer);
}

void PongGameMaster::WriteLives(PLAYER p) {
    if (Label* text = ScoreTextOf(p)) text->text = std::to_string(playerScoreList.Get(p));
}

void PongGameMaster::PlaySound(const char* name) {
    if (PartyRound::SoundOn() && audioManager) audioManager->PlaySound(name);
}

}  // namespace cp
