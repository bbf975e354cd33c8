/*
 * Runs the fighters of a kill-scoring round on top of PartyGameMaster's flow. CreatePlayer makes
 * each seat's first fighter after a short delay, and HandlePlayerDeadEvent scores a kill and
 * schedules the next one; both go through SpawnPlayer. A fighter is listed in livePlayers until it
 * falls, then in diedPlayers until the field is reset.
 */
#include "games/common/FightRoundMaster.h"

#include <algorithm>

#include "games/common/Fighter.h"
#include "games/common/ScorePulse.h"
#include "platform/core/Scene.h"

namespace cp {

void FightRoundMaster::HideAllUIControl() {
    for (PLAYER p : kAllPlayers) {
        ShowSeatUi(p, false);
        if (HealthUI* bar = FighterSeatOf(p).healthUI.Get()) bar->object().SetActive(false);
    }
    HideGameControls();
}

void FightRoundMaster::DestroyAllPlayers() {
    for (auto* list : {&livePlayers, &diedPlayers}) {
        for (Handle<Object>& h : *list)
            if (Object* o = h.Get()) o->Destroy();
        list->clear();
    }
}

void FightRoundMaster::StopPlayers() {
    for (Handle<Object>& h : livePlayers)
        if (auto* f = ComponentOf<Fighter>(h)) f->Stop();
}

void FightRoundMaster::CreatePlayer(PLAYER p) {
    // CanCreatePlayer is asked when the delay runs out, not now, so the state of the round at that
    // moment decides.
    After(CreateDelay(), [this, p] { SpawnPlayer(p); });
}

Fighter* FightRoundMaster::SpawnPlayer(PLAYER playerID) {
    if (!CanCreatePlayer()) return nullptr;
    FighterSeat& seat = FighterSeatOf(playerID);
    Object* point = seat.playerPoint.Get();
    Object* o = scene().Instantiate(seat.playerPrefab, &object(), point ? point->Position() : Vec2{},
                                    SpawnRotation(playerID));
    o->name = PlayerName(playerID);
    auto* fighter = o->GetComponent<Fighter>();
    // A prefab without a Fighter cannot take part, so the fresh object is destroyed before it gets
    // into the lists.
    if (!fighter) {
        o->Destroy();
        return nullptr;
    }
    // The seat is wired before the fighter is listed, because LiveFighter finds it by its player
    // field.
    SetUpPlayer(*fighter, playerID);
    livePlayers.push_back(o);
    return fighter;
}

Fighter* FightRoundMaster::LiveFighter(PLAYER p) const {
    for (const Handle<Object>& h : livePlayers)
        if (auto* f = ComponentOf<Fighter>(h); f && f->player == p) return f;
    return nullptr;
}

void FightRoundMaster::OnPlay() {
    for (Handle<Object>& h : livePlayers)
        if (auto* f = ComponentOf<Fighter>(h)) f->Play();
    audio().PlaySound("go");
}

void FightRoundMaster::HandlePlayerDeadEvent(Fighter& diedPlayer, PLAYER killPlayer) {
    Object* dead = &diedPlayer.object();
    // Handles whose object is already gone are dropped in the same pass. The fallen object itself
    // is not destroyed here but moved to diedPlayers, where DestroyAllPlayers finds it.
    std::erase_if(livePlayers, [dead](const Handle<Object>& h) { return h.Get() == dead || !h; });
    diedPlayers.push_back(dead);
    // Copied out because the fighter may no longer exist when the delayed task runs.
    PLAYER seat = diedPlayer.player;
    After(kRespawnDelay, [this, seat] {
        if (Fighter* back = SpawnPlayer(seat)) OnRespawned(*back);
    });
    playerScoreList[killPlayer] += 1;
    UpdateScoreUI(killPlayer);
}

void FightRoundMaster::UpdateScoreUI(PLAYER playerID) {
    WriteScore(playerID);
    // The label's parent is what swells, so the whole badge moves and not just the number.
    if (Label* text = SeatOf(playerID).scoreText.Get()) PulseScore(text->object().Parent());
}

void FightRoundMaster::PulseScore(Object* holder) { PulseScoreHolder(holder); }

}  // namespace cp
