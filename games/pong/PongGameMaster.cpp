/*
 * Runs the pong round on top of PartyGame. HideAllPlayers walls up the sides, CreatePlayer opens
 * one for a seat that joins, and OnPlay starts the paddles and schedules the first ball, with
 * OnPlaying serving the later ones. Goals come back from PongBall through DecreaseScore, which at
 * zero lives closes the side and moves its paddle from `livePlayers` to `diedPlayers`.
 */
#include "games/pong/PongGameMaster.h"

#include <algorithm>

#include "games/pong/PongBorder.h"
#include "games/pong/PongPaddle.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/overlay/Joystick.h"

namespace cp {

Joystick* PongGameMaster::JoystickOf(PLAYER p) const { return SeatControl<Joystick>(p); }

void PongGameMaster::HideAllPlayers() {
    for (PLAYER p : kAllPlayers) {
        if (PongPaddle* paddle = PaddleOf(p)) paddle->object().SetActive(false);
        if (PongBorder* border = BorderOf(p)) border->ShowFixedBorder();
    }
    livePlayers.clear();
    diedPlayers.clear();
}

void PongGameMaster::CreatePlayer(PLAYER p) {
    PongPaddle* paddle = PaddleOf(p);
    if (!paddle) return;
    paddle->object().SetActive(true);
    paddle->SetUp(JoystickOf(p), ScoreTextOf(p), p, Round());
    livePlayers.push_back(paddle);
    if (PongBorder* border = BorderOf(p)) border->HideFixedBorder();
    playerScoreList[p] = initScore;
}

void PongGameMaster::StopPlayers() {
    for (auto& paddle : livePlayers)
        if (paddle) paddle->Stop();
}

void PongGameMaster::OnPlay() {
    for (auto& paddle : livePlayers)
        if (paddle) paddle->Play();
    After(kFirstBallDelay, [this] { CreateBall(); });
}

void PongGameMaster::OnPlaying(float dt) {
    timerCreateBall += dt;
    if (timerCreateBall < timeCreateBall) return;
    timerCreateBall = 0;
    CreateBall();
}

void PongGameMaster::OnStop() {
    StopPlayers();
    // Balls lost to a goal during the round are still listed, so each handle is checked before
    // use.
    for (auto& ball : ballList)
        if (Object* o = ball.Get()) o->Destroy();
    audio().PlaySound("victory");
}

void PongGameMaster::CreateBall() {
    Object* ball = scene().Instantiate(ballTemplate, &object(), {0, 0}, 0);
    ball->name = "Ball";
    ballList.push_back(ball);
    audio().PlaySound("sprawn");
}

void PongGameMaster::DecreaseScore(PLAYER p) {
    // A ball that reaches a goal once play is over must not change the result.
    if (!IsPlaying()) return;
    int32_t& lives = playerScoreList[p];
    lives -= 1;
    if (lives <= 0) {
        lives = 0;
        if (PongBorder* border = BorderOf(p)) border->ShowFixedBorder();
        HandlePlayerDieEvent(PaddleOf(p));
    }
    WriteScore(p, true);
}

void PongGameMaster::HandlePlayerDieEvent(PongPaddle* diedPlayer) {
    if (!IsPlaying() || !diedPlayer) return;
    diedPlayers.push_back(diedPlayer);
    std::erase_if(livePlayers, [diedPlayer](const Handle<PongPaddle>& h) { return h.Get() == diedPlayer; });
    // StopPlayers walks only `livePlayers`, so a paddle just taken off that list has to be stopped
    // here.
    diedPlayer->Stop();
    diedPlayer->object().SetActive(false);
    audio().PlaySound("die");
}

}  // namespace cp
