/*
 * Runs the match: places the footballers, starts and stops them together with the ball, and
 * restarts play after a goal. ResetField has to come before CreatePlayer, because
 * SoccerPlayer::SetUp stores the pose it finds as the one to return to. CreatePlayer fills
 * livePlayers, and later starts, stops and resets reach only the footballers in that list.
 */
#include "games/soccer/SoccerGameMaster.h"

#include "games/soccer/Ball_Soccer.h"
#include "games/soccer/SoccerPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/overlay/Joystick.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

SoccerPlayer* SoccerGameMaster::PlayerOf(PLAYER p) const { return ComponentOf<SoccerPlayer>(playerTrans[size_t(p)]); }

Ball_Soccer* SoccerGameMaster::Ball() const { return ComponentOf<Ball_Soccer>(ballTrans); }

Joystick* SoccerGameMaster::JoystickOf(PLAYER p) const { return ComponentOf<Joystick>(SeatOf(p).control); }

void SoccerGameMaster::SetUpGame() {
    // The driver puts gravity back before the next game.
    scene().physics().SetGravity(kSidewaysGravity);
}

void SoccerGameMaster::HideAllPlayers() {
    for (auto& footballer : playerTrans)
        if (Object* o = footballer.Get()) o->SetActive(false);
    // Emptied along with the hiding, so a footballer that does not join the next round is not
    // started with the others.
    livePlayers.clear();
}

void SoccerGameMaster::ResetField() {
    HideAllPlayers();
    for (PLAYER p : kAllPlayers)
        if (Object* o = playerTrans[size_t(p)].Get(); o && playerPoints[size_t(p)])
            o->SetPose(playerPoints[size_t(p)]->Position(), playerPoints[size_t(p)]->Rotation());
    ResetBall();
}

void SoccerGameMaster::CreatePlayer(PLAYER p) {
    SoccerPlayer* footballer = PlayerOf(p);
    if (!footballer) return;
    footballer->object().SetActive(true);
    footballer->SetUp(JoystickOf(p), SeatOf(p).scoreText.Get(), p, Round());
    livePlayers.push_back(footballer);
}

void SoccerGameMaster::ResetBall() {
    if (Ball_Soccer* ball = Ball()) ball->ResetPosition();
}

void SoccerGameMaster::PlayPlayers() {
    for (auto& footballer : livePlayers)
        if (footballer) footballer->Play();
}

void SoccerGameMaster::StopPlayers() {
    for (auto& footballer : livePlayers)
        if (footballer) footballer->Stop();
}

void SoccerGameMaster::OnPlay() {
    PlayPlayers();
    if (Ball_Soccer* ball = Ball()) ball->Play();
    audio().PlaySound("whistle");
}

void SoccerGameMaster::OnStop() {
    audio().PlaySound("whistle");
    StopPlayers();
}

void SoccerGameMaster::Kicked(Vec2 at) {
    Random& random = engine().random();
    float pitch = random.Range(0.9f, 1.2f), volume = random.Range(0.5f, 0.7f);
    audio().PlaySound("shoot_ball", pitch, volume);
    if (!kickEffect) return;
    // The puff needs 0.4 s (0.2 growing, 0.2 fading), so a life of 0.5 s lets it finish.
    scene().Instantiate(kickEffect, &object(), at)->Destroy(kKickEffectLife);
}

void SoccerGameMaster::IncreaseScore(TEAM team) {
    audio().PlaySound("goal", engine().random().Range(0.8f, 1.2f));
    // When the pair is not credited no restart is scheduled, and the ball stays locked in the net.
    if (!CreditPair(team)) return;
    RestartAfter(
        kFirstRestartStep,
        [this] {
            if (Ball_Soccer* ball = Ball()) {
                // Play() ends GOAL, so the ball is no longer pinned in the net. ResetPosition then
                // makes it READY 0.2 s later, well before the second step, 2 s on, puts it in
                // play.
                ball->Play();
                ball->ResetPosition();
            }
            for (auto& footballer : livePlayers)
                if (footballer) footballer->ResetPosition();
        },
        kSecondRestartStep,
        [this] {
            PlayPlayers();
            if (Ball_Soccer* ball = Ball()) ball->Play();
            audio().PlaySound("whistle");
        });
}

}  // namespace cp
