/*
 * Sequences the match around the ball and the seats' footballers: CreatePlayer brings a seat in,
 * OnPlay starts everyone, and a goal or an out ball leads through RestartFromTheMiddle to PlayOn.
 * `livePlayers` holds just the footballers created since the last HideAllPlayers, and the start,
 * stop and reset loops work on that list alone. A goal stops the footballers at once and restarts
 * later; an out ball resets at once and waits only for the whistle.
 */
#include "games/oddsoccer/OddSoccerGameMaster.h"

#include "games/oddsoccer/OddSoccerBall.h"
#include "games/oddsoccer/OddSoccerPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/overlay/Button.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

OddSoccerPlayer* OddSoccerGameMaster::PlayerOf(PLAYER p) const {
    return ComponentOf<OddSoccerPlayer>(playerTrans[size_t(p)]);
}

OddSoccerBall* OddSoccerGameMaster::Ball() const { return ComponentOf<OddSoccerBall>(ballTrans); }

Button* OddSoccerGameMaster::ButtonOf(PLAYER p) const { return ComponentOf<Button>(SeatOf(p).control); }

void OddSoccerGameMaster::HideAllPlayers() {
    for (auto& footballer : playerTrans)
        if (Object* o = footballer.Get()) o->SetActive(false);
    livePlayers.clear();
}

void OddSoccerGameMaster::ResetField() {
    HideAllPlayers();
    if (OddSoccerBall* ball = Ball()) ball->ResetPosition();
}

void OddSoccerGameMaster::CreatePlayer(PLAYER p) {
    OddSoccerPlayer* footballer = PlayerOf(p);
    if (!footballer) return;
    footballer->object().SetActive(true);
    footballer->SetUp(ButtonOf(p), SeatOf(p).scoreText.Get(), p, groundTrans.Get(), Round());
    livePlayers.push_back(footballer);
    RemoveCollisionBetweenPlayers();
}

// Pools the colliders of all live footballers, so parts of the same one ignore each other too; 8
// colliders give 28 pairs. Each CreatePlayer that finds its footballer runs it again over the
// longer list to cover the newcomer.
void OddSoccerGameMaster::RemoveCollisionBetweenPlayers() {
    std::vector<Collider*> colliders;
    for (auto& footballer : livePlayers)
        if (footballer)
            for (Collider* c : footballer->object().GetComponentsInChildren<Collider>(true)) colliders.push_back(c);
    PhysicsWorld& physics = scene().physics();
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) physics.IgnoreCollision(colliders[i], colliders[j]);
}

void OddSoccerGameMaster::PlayPlayers() {
    for (auto& footballer : livePlayers)
        if (footballer) footballer->Play();
}

void OddSoccerGameMaster::StopPlayers() {
    for (auto& footballer : livePlayers)
        if (footballer) footballer->Stop();
}

void OddSoccerGameMaster::ResetPlayers() {
    for (auto& footballer : livePlayers)
        if (footballer) footballer->ResetPosition();
}

void OddSoccerGameMaster::OnPlay() {
    PlayPlayers();
    if (OddSoccerBall* ball = Ball()) ball->Play();
    audio().PlaySound("whistle");
}

void OddSoccerGameMaster::OnStop() {
    audio().PlaySound("whistle_high");
    StopPlayers();
}

void OddSoccerGameMaster::RestartFromTheMiddle() {
    if (OddSoccerBall* ball = Ball()) {
        // Play lifts the ball's x lock; without it the next physics step would drag the ball from
        // the middle back to the x where it scored.
        ball->Play();
        ball->ResetPosition();
    }
    ResetPlayers();
}

void OddSoccerGameMaster::IncreaseScore(TEAM team) {
    audio().PlaySound("goal", engine().random().Range(0.8f, 1.2f));
    StopPlayers();
    // When CreditPair returns false no restart is scheduled here, and the footballers have already
    // been stopped.
    if (!CreditPair(team)) return;
    RestartAfter(kRestartAfterGoal, [this] { RestartFromTheMiddle(); }, kPlayAfterRestart, [this] { PlayOn(); });
}

void OddSoccerGameMaster::HandleBallGoOutSide() {
    RestartFromTheMiddle();
    // ResetPosition has put the footballers in READY, so their presses do nothing until PlayOn.
    AfterWhilePlaying(kPlayAfterRestart, [this] { PlayOn(); });
}

void OddSoccerGameMaster::PlayOn() {
    PlayPlayers();
    audio().PlaySound("whistle");
}

}  // namespace cp
