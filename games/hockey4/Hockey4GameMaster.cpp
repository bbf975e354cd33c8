/*
 * Runs the table of the four-seat air hockey game: it fills the seats, starts and stops mallets
 * and puck, and restarts play after a goal. ResetField empties livePlayers, CreatePlayer adds each
 * seated mallet to it, and the later steps go through that list, so seats left out stay hidden and
 * idle. A goal credits a pair and schedules the return home and the next serve.
 */
#include "games/hockey4/Hockey4GameMaster.h"

#include "games/hockey4/Hockey4_Buck.h"
#include "games/hockey4/Hockey4_PaddleTouchpad.h"
#include "platform/core/Scene.h"
#include "platform/overlay/TouchPad.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

namespace {
// Gravity points left across the table; the puck is built with gravity scale 0, so it doesn't
// drift with it.
constexpr Vec2 kSideways{-9.81f, 0};
}  // namespace

// The seat's number is the index into the four-entry arrays, so it must lie between 0 and 3.
Hockey4_PaddleTouchpad* Hockey4GameMaster::PaddleOf(PLAYER p) const {
    return ComponentOf<Hockey4_PaddleTouchpad>(playerTrans[size_t(p)]);
}

TouchPad* Hockey4GameMaster::TouchpadOf(PLAYER p) const { return ComponentOf<TouchPad>(SeatOf(p).control); }

Hockey4_Buck* Hockey4GameMaster::Buck() const { return ComponentOf<Hockey4_Buck>(buckTrans); }

void Hockey4GameMaster::SetUpGame() { scene().physics().SetGravity(kSideways); }

void Hockey4GameMaster::HideField() {
    for (auto& mallet : playerTrans)
        if (Object* o = mallet.Get()) o->SetActive(false);
}

void Hockey4GameMaster::ResetField() {
    HideField();
    // Without this, mallets of the previous round would stay listed and be played or stopped along
    // with the new ones.
    livePlayers.clear();
    ResetBall();
}

void Hockey4GameMaster::CreatePlayer(PLAYER p) {
    Hockey4_PaddleTouchpad* paddle = PaddleOf(p);
    Object* point = playerPoints[size_t(p)].Get();
    // A seat lacking its mallet or start point is skipped before anything is switched on or
    // listed.
    if (!paddle || !point) return;
    paddle->object().SetActive(true);
    Hockey4_Buck* buck = Buck();
    paddle->SetUp(TouchpadOf(p), ScoreTextOf(p), point->Position(), p,
                  buck ? buck->GetComponent<Rigidbody>() : nullptr, Round());
    paddle->object().SetPosition(point->Position());
    livePlayers.push_back(paddle);
}

void Hockey4GameMaster::ResetBall() {
    if (Hockey4_Buck* buck = Buck()) buck->ResetPosition();
}

void Hockey4GameMaster::OnPlay() {
    for (auto& paddle : livePlayers)
        if (paddle) paddle->Play();
    if (Hockey4_Buck* buck = Buck()) buck->Play();
    audio().PlaySound("whistle");
}

void Hockey4GameMaster::OnStop() {
    audio().PlaySound("whistle");
    StopPlayers();
    if (Hockey4_Buck* buck = Buck()) buck->Stop();
}

void Hockey4GameMaster::StopPlayers() {
    for (auto& paddle : livePlayers)
        if (paddle) paddle->Stop();
}

// ---------------------------------------------------------------- goals

void Hockey4GameMaster::IncreaseScore(int32_t team) {
    // Any number but 0 or 1 is dropped here, before it is cast to a team.
    if (team != kBlueTeam && team != kRedTeam) return;
    CreditPair(TEAM(team));
    // The mallets are not stopped meanwhile: bots play on, people may keep moving.
    RestartAfter(
        kHomeAfterGoal,
        [this] {
            for (auto& paddle : livePlayers)
                if (paddle) paddle->ResetPosition();
        },
        kServeAfterGoal - kHomeAfterGoal, [this] { ServeAgain(); });
}

// Starts puck and mallets as OnPlay does, but also puts the puck back at its starting place.
void Hockey4GameMaster::ServeAgain() {
    if (Hockey4_Buck* buck = Buck()) {
        buck->Play();
        buck->ResetPosition();
    }
    for (auto& paddle : livePlayers)
        if (paddle) paddle->Play();
    audio().PlaySound("whistle");
}

}  // namespace cp
