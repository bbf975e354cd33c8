/*
 * Keeps the dinos of a round in two lists, livePlayers and diedPlayers, and ends the round when
 * the first runs empty. ResetField clears the last round and rotates the start points,
 * CreatePlayer fills a seat, OnPlay lets the dinos go, and Dino::Die comes back through
 * HandlePlayerDeadEvent, which records the score.
 */
#include "games/fartydino/FartyDinoGameMaster.h"

#include <string>

#include "games/fartydino/Dino.h"
#include "games/fartydino/Level.h"
#include "games/flapcore/PassThrough.h"
#include "games/flapcore/PlayerLists.h"
#include "games/flapcore/SeatTitle.h"
#include "games/flapcore/StartPoints.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/overlay/Button.h"

namespace cp {

void FartyDinoGameMaster::HideAllUIControl() {
    for (PLAYER p : kAllPlayers) ShowSeatUi(p, false);
}

void FartyDinoGameMaster::DestroyAllPlayers() { PlayerLists::DestroyAll(livePlayers, diedPlayers); }

void FartyDinoGameMaster::ResetField() {
    if (Level* l = level.Get()) l->ResetLevel();
    DestroyAllPlayers();
    // Dino::SetUp shows the score and button again for the seats that get a dino.
    HideAllUIControl();
    StartPoints::Rotate(sprawnPositions, engine().random());
}

void FartyDinoGameMaster::CreatePlayer(PLAYER p) {
    Vec2 at = sprawnPositions[size_t(p)];
    // The place is copied now, so a later change to sprawnPositions can't move a dino already on
    // its way.
    After(kCreateDelay, [this, p, at] { CreatePlayer(p, at); });
}

void FartyDinoGameMaster::CreatePlayer(PLAYER p, Vec2 sprawnPos) {
    const Template& t = dinoTemplates[size_t(p)];
    if (!t) return;
    Object* o = scene().Instantiate(t, &object(), sprawnPos);
    o->name = SeatTitle(p) + " Dino";
    auto* dino = o->GetComponent<Dino>();
    dino->SetUp(jumpButtons[size_t(p)].Get(), SeatOf(p).scoreText.Get(), p, Round());
    livePlayers.push_back(dino);
    // Dinos pass through one another.
    PassThroughAll(*o, livePlayers);
}

Dino* FartyDinoGameMaster::DinoOf(PLAYER p) const { return PlayerLists::Of(p, {&livePlayers, &diedPlayers}); }

void FartyDinoGameMaster::OnPlay() {
    for (Handle<Dino>& dino : livePlayers)
        if (dino) dino->Play();
    audio().PlaySound("go");
}

void FartyDinoGameMaster::HandlePlayerDeadEvent(Dino* diedPlayer) {
    if (!IsPlaying() || !diedPlayer) return;
    // Saved at once, since the dino removes itself shortly after its death.
    playerScoreList[diedPlayer->GetPlayer()] = diedPlayer->GetScore();
    PlayerLists::MoveToDied(livePlayers, diedPlayers, diedPlayer);
    if (livePlayers.empty() && totalSubRoundMustComplete == currentSubRound) After(kEndDelay, [this] { EndSubRound(); });
}

// Stopped dinos ignore presses and cactuses, but their bodies stay dynamic and go on falling.
void FartyDinoGameMaster::OnStop() {
    for (Handle<Dino>& dino : livePlayers)
        if (dino) dino->Stop();
}

}  // namespace cp
