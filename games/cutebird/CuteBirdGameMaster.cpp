/*
 * Runs the round around a list of live birds and a list of dead ones. CreatePlayer spawns a bird
 * that waits for OnPlay; from then on OnPlaying drops gems, and the birds report back through
 * HandleIncreaseScoreEvent and HandlePlayerDeadEvent. A death also schedules a fresh bird for the
 * seat, which starts at once.
 */
#include "games/cutebird/CuteBirdGameMaster.h"

#include "games/cutebird/Bird.h"
#include "games/flapcore/PassThrough.h"
#include "games/flapcore/PlayerLists.h"
#include "games/flapcore/SeatTitle.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/tween/TweenManager.h"

namespace cp {

namespace {
constexpr float kScorePulse = 1.1f;
constexpr float kScorePulseTime = 0.2f;
constexpr float kScorePulseHold = 0.5f;
}  // namespace

void CuteBirdGameMaster::HideAllUIControl() {
    for (PLAYER p : kAllPlayers) ShowSeatUi(p, false);
}

void CuteBirdGameMaster::DestroyAllPlayers() { PlayerLists::DestroyAll(livePlayers, diedPlayers); }

void CuteBirdGameMaster::CreatePlayer(PLAYER p) {
    After(kCreateDelay, [this, p] { SpawnBird(p); });
}

Bird* CuteBirdGameMaster::SpawnBird(PLAYER p) {
    // The calls come here after a delay, and the round may have paused or ended meanwhile; no bird
    // is made then, so a caller has to expect null.
    if (gameState == GameState::PAUSING || gameState == GameState::END_ROUND) return nullptr;
    const Template& t = birdTemplates[size_t(p)];
    if (!t) return nullptr;
    Object* point = playerPoints[size_t(p)].Get();
    Object* o = scene().Instantiate(t, &object(), point ? point->Position() : Vec2{});
    o->name = SeatTitle(p) + " Bird";
    auto* bird = o->GetComponent<Bird>();
    bird->SetUp(controlButtons[size_t(p)].Get(), SeatOf(p).scoreText.Get(), p, Round());
    livePlayers.push_back(bird);
    // Birds pass through one another.
    PassThroughAll(*o, livePlayers);
    return bird;
}

Bird* CuteBirdGameMaster::BirdOf(PLAYER p) const { return PlayerLists::Of(p, {&livePlayers}); }

void CuteBirdGameMaster::OnPlay() {
    for (Handle<Bird>& bird : livePlayers)
        if (bird) bird->Play();
    audio().PlaySound("go");
}

void CuteBirdGameMaster::OnPlaying(float dt) {
    if (gems.Due(dt, engine().random())) CreateGem();
}

void CuteBirdGameMaster::CreateGem() {
    if (!gemTemplate) return;
    Object* gem = scene().Instantiate(gemTemplate, &object(), gems.Spot(engine().random()));
    // Birds know a gem by this name, both on touching it and when a bot looks among this object's
    // children.
    gem->name = "Gem";
}

void CuteBirdGameMaster::HandleIncreaseScoreEvent(PLAYER p) {
    playerScoreList[p] += 1;
    UpdateScoreUI(p);
}

void CuteBirdGameMaster::UpdateScoreUI(PLAYER p) {
    WriteScore(p);
    Label* text = SeatOf(p).scoreText.Get();
    Object* holder = text ? text->object().Parent() : nullptr;
    if (!holder) return;
    // Up quickly, held a moment, back.
    TweenManager& tweens = scene().tweens();
    // A second point within the 0.9 s of a pulse starts it over, so two pulses do not pull at the
    // same scale.
    tweens.KillAll(holder);
    tweens.NewSequence(holder)
        .Append(tweens.Scale(holder, kScorePulse, kScorePulseTime))
        .AppendInterval(kScorePulseHold)
        .Append(tweens.Scale(holder, 1.0f, kScorePulseTime));
}

void CuteBirdGameMaster::HandlePlayerDeadEvent(Bird* diedPlayer) {
    if (!diedPlayer) return;
    PLAYER p = diedPlayer->GetPlayer();
    PlayerLists::MoveToDied(livePlayers, diedPlayers, diedPlayer);
    // Only the seat is kept: the dead bird's object is gone after 0.5 s, long before this runs.
    // OnPlay has passed by then, so the new bird is started here.
    After(kRespawnDelay, [this, p] {
        if (Bird* bird = SpawnBird(p)) bird->Play();
    });
}

// Back in READY a bird ignores presses, gems and spikes, though its body stays dynamic.
void CuteBirdGameMaster::StopPlayers() {
    for (Handle<Bird>& bird : livePlayers)
        if (bird) bird->Stop();
}

void CuteBirdGameMaster::OnStop() {
    audio().PlaySound("victory");
    StopPlayers();
}

}  // namespace cp
