/*
 * Runs the corridor race from field reset to final scores. Runners are made after a short delay
 * and stay in livePlayers until they die, when they move to diedPlayers with their score noted. A
 * pace body speeds up to a limit and stops at a set distance; from then on a watch looks for
 * runners that no longer move. A sub-round can end at the door, when that watch runs out or, in
 * the last sub-round, when nobody is left. OnStop then halts the runners and settles the scores.
 */
#include "games/imposterrun/ImposterRunGameMaster.h"

#include <algorithm>
#include <cmath>

#include "games/common/FollowCamera.h"
#include "games/flapcore/PassThrough.h"
#include "games/flapcore/PlayerLists.h"
#include "games/flapcore/ScreenBound.h"
#include "games/flapcore/SeatTitle.h"
#include "games/flapcore/StartPoints.h"
#include "games/imposterrun/Imposter.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/overlay/Button.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Settings.h"

namespace cp {

void ImposterRunGameMaster::Start() {
    // Looked up before the base start, so the pace body is there for whatever that start sets
    // going.
    if (Object* pace = autoRunObject.Get()) autoRunRb = pace->GetComponent<Rigidbody>();
    PartyGame::Start();
}

// ---------------------------------------------------------------- seats

void ImposterRunGameMaster::HideAllUIControl() {
    for (PLAYER p : kAllPlayers) ShowSeatUi(p, false);
}

void ImposterRunGameMaster::DestroyAllPlayers() {
    PlayerLists::DestroyAll(livePlayers, diedPlayers);
    finisher.Reset();
}

// Not a plain read: each call lets StartPoints::Rotate rework the stored points, which
// CreatePlayer then reads by seat.
const std::array<Vec2, 4>& ImposterRunGameMaster::GetSprawnPoints() {
    StartPoints::Rotate(sprawnPoints, engine().random());
    return sprawnPoints;
}

void ImposterRunGameMaster::ResetField() {
    if (Rigidbody* pace = autoRunRb.Get()) {
        pace->SetPosition({0, 0});
        pace->SetVelocity({});
    }
    enableAutoRun = false;
    stillFor_ = 0;
    if (FollowCamera* view = followCamera.Get()) view->ResetView();
    screenBounds = ScreenBound(scene());
    DestroyAllPlayers();
    HideAllUIControl();
    GetSprawnPoints();
}

void ImposterRunGameMaster::CreatePlayer(PLAYER p) {
    Vec2 at = sprawnPoints[size_t(p)];
    // The point is captured by value, so a rotation during the delay does not move this runner.
    After(kCreateDelay, [this, p, at] { CreatePlayer(p, at); });
}

void ImposterRunGameMaster::CreatePlayer(PLAYER p, Vec2 sprawnPos) {
    const Template& t = runnerTemplates[size_t(p)];
    if (!t) return;
    Object* o = scene().Instantiate(t, &object(), sprawnPos);
    auto* runner = o->GetComponent<Imposter>();
    runner->SetUp(controlButtons[size_t(p)].Get(), SeatOf(p).scoreText.Get(), p, Round());
    o->name = SeatTitle(p) + " Imposter";
    livePlayers.push_back(runner);
    RemoveCollisionBetweenPlayers();
}

// Visits each pair once: four runners make 3 + 2 + 1 = 6. It runs again after each new runner,
// since the pairs depend on who has joined.
void ImposterRunGameMaster::RemoveCollisionBetweenPlayers() {
    for (size_t i = 0; i < livePlayers.size(); ++i)
        for (size_t j = i + 1; j < livePlayers.size(); ++j)
            if (livePlayers[i] && livePlayers[j]) PassThrough(livePlayers[i]->object(), livePlayers[j]->object());
}

Imposter* ImposterRunGameMaster::RunnerOf(PLAYER p) const { return PlayerLists::Of(p, {&livePlayers, &diedPlayers}); }

void ImposterRunGameMaster::StopPlayers() {
    for (Handle<Imposter>& runner : livePlayers)
        if (runner) runner->Stop();
}

// ---------------------------------------------------------------- the pace

void ImposterRunGameMaster::StartAutoRunObj() {
    enableAutoRun = true;
    if (Rigidbody* pace = autoRunRb.Get()) pace->SetVelocity({autoRunStartSpeed, 0});
}

void ImposterRunGameMaster::StopAutoRunObj() {
    enableAutoRun = false;
    if (Rigidbody* pace = autoRunRb.Get()) pace->SetVelocity({});
    stillFor_ = 0;
    // These are the marks the stuck watch starts from; old ones would count as movement in its
    // first frame.
    for (Handle<Imposter>& runner : livePlayers)
        if (runner) lastX_[size_t(runner->GetPlayer())] = runner->object().Position().x;
}

void ImposterRunGameMaster::FixedUpdate() {
    Rigidbody* pace = autoRunRb.Get();
    if (!IsPlaying() || !enableAutoRun || !pace) return;
    // Up from its start speed to its limit, never backwards.
    Vec2 v = pace->Velocity();
    float vx = std::clamp(v.x + autoRunAcceleration * time().deltaTime, 0.0f, autoRunMaxSpeed);
    pace->SetVelocity({vx, v.y});
    if (pace->Position().x >= maxDistanceAutoRun) StopAutoRunObj();
}

// ---------------------------------------------------------------- play

void ImposterRunGameMaster::OnPlay() {
    for (Handle<Imposter>& runner : livePlayers)
        if (runner) runner->Play();
    StartAutoRunObj();
    audio().PlaySound("go");
}

void ImposterRunGameMaster::OnPlaying(float dt) {
    // The kill line keeps to the left edge of the view by itself.
    if (FollowCamera* view = followCamera.Get()) view->Follow();
    if (!enableAutoRun) WatchForStuckRunners(dt);
}

// All runners share one clock. A mark is renewed only after a move of more than kStuckMove, so
// slow creeping adds up and still restarts the clock. With no live runner nothing restarts it, so
// it runs out too.
void ImposterRunGameMaster::WatchForStuckRunners(float dt) {
    stillFor_ += dt;
    for (Handle<Imposter>& runner : livePlayers) {
        if (!runner) continue;
        float& last = lastX_[size_t(runner->GetPlayer())];
        float x = runner->object().Position().x;
        if (std::abs(x - last) <= kStuckMove) continue;
        last = x;
        stillFor_ = 0;
    }
    if (stillFor_ >= stuckSeconds) EndSubRound();
}

void ImposterRunGameMaster::HandlePlayerDieEvents(Imposter* diedPlayer) {
    if (!diedPlayer) return;
    // Noted now, because SettleScores only looks at live runners.
    playerScoreList[diedPlayer->GetPlayer()] = diedPlayer->GetScore();
    PlayerLists::MoveToDied(livePlayers, diedPlayers, diedPlayer);
    if (livePlayers.empty() && totalSubRoundMustComplete == currentSubRound) EndSubRound();
}

void ImposterRunGameMaster::HandleFinishRace(Imposter* finishPlayer) {
    if (!IsPlaying() || !finishPlayer) return;
    finisher = finishPlayer;
    // SettleScores skips the finisher, so the bonus is not overwritten with the plain score. In a
    // two-against-two round it only helps to decide the best runner.
    playerScoreList[finishPlayer->GetPlayer()] = finishPlayer->GetScore() + scoreFirstFinish;
    StopAutoRunObj();
    EndSubRound();
}

void ImposterRunGameMaster::OnStop() {
    // Stopped runners no longer update their score, so what SettleScores reads is final.
    StopPlayers();
    SettleScores();
}

void ImposterRunGameMaster::SettleScores() {
    for (Handle<Imposter>& runner : livePlayers)
        if (runner && runner != finisher) playerScoreList[runner->GetPlayer()] = runner->GetScore();
    if (Round().playerMode != GameMaster::PLAYER_MODE::TWO_VS_TWO) return;
    // The pair of the best runner takes 4 each, the other pair nothing; on equal
    // scores the seat order decides.
    PLAYER best = GetSortedPlayerScoreList().begin()->first;
    // Pair sums play no part: 120 and 30 beat 90 and 80, although 150 is less than 170.
    GameMaster::TEAM winners = Round().TeamOf(best);
    for (PLAYER p : kAllPlayers) playerScoreList[p] = Round().TeamOf(p) == winners ? 4 : 0;
}

// ---------------------------------------------------------------- best score

int32_t ImposterRunGameMaster::GetBestScore() { return engine().settings().GetInt(kBestScoreKey, 0); }

// Stores the value as given, without comparing it to the old one.
void ImposterRunGameMaster::SaveBestScore(int32_t score) { engine().settings().SetInt(kBestScoreKey, score); }

}  // namespace cp
