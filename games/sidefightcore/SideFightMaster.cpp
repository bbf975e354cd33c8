#include "games/sidefightcore/SideFightMaster.h"

#include <algorithm>

#include "games/common/ScorePulse.h"
#include "games/sidefightcore/SideFighter.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace cp {

void SideFightMaster::HideAllUIControl() {
    for (PLAYER p : kAllPlayers) {
        ShowSeatUi(p, false);
        if (HealthUI* bar = FighterSeatOf(p).healthUI.Get()) bar->object().SetActive(false);
    }
    HideGameControls();
}

void SideFightMaster::ResetField() {
    DestroyAllPlayers();
    ResetObstacles();
}

void SideFightMaster::DestroyAllPlayers() {
    for (auto* list : {&livePlayers, &diedPlayers}) {
        for (Handle<Object>& h : *list)
            if (Object* o = h.Get()) o->Destroy();
        list->clear();
    }
}

void SideFightMaster::StopPlayers() {
    for (Handle<Object>& h : livePlayers)
        if (auto* f = ComponentOf<SideFighter>(h)) f->Stop();
}

void SideFightMaster::CreatePlayer(PLAYER p) {
    float delay = engine().random().Range(kCreateDelayMin, kCreateDelayMax);
    After(delay, [this, p] { SpawnPlayer(p); });
}

SideFighter* SideFightMaster::SpawnPlayer(PLAYER playerID) {
    if (!CanCreatePlayer()) return nullptr;
    FighterSeat& seat = FighterSeatOf(playerID);
    Object* point = seat.playerPoint.Get();
    Object* o = scene().Instantiate(seat.playerPrefab, &object(), point ? point->Position() : Vec2{}, 0);
    o->name = PlayerName(playerID);
    auto* fighter = o->GetComponent<SideFighter>();
    if (!fighter) {
        o->Destroy();
        return nullptr;
    }
    SetUpPlayer(*fighter, playerID);
    livePlayers.push_back(o);
    return fighter;
}

SideFighter* SideFightMaster::LiveFighter(PLAYER p) const {
    for (const Handle<Object>& h : livePlayers)
        if (auto* f = ComponentOf<SideFighter>(h); f && f->player == p) return f;
    return nullptr;
}

void SideFightMaster::OnPlay() {
    for (Handle<Object>& h : livePlayers)
        if (auto* f = ComponentOf<SideFighter>(h)) f->Play();
    audio().PlaySound("go");
}

void SideFightMaster::HandlePlayerDeadEvent(SideFighter& diedPlayer, PLAYER killPlayer) {
    Object* dead = &diedPlayer.object();
    std::erase_if(livePlayers, [dead](const Handle<Object>& h) { return h.Get() == dead || !h; });
    diedPlayers.push_back(dead);
    PLAYER seat = diedPlayer.player;
    After(kRespawnDelay, [this, seat] {
        if (SideFighter* back = SpawnPlayer(seat)) OnRespawned(*back);
    });
    playerScoreList[killPlayer] += 1;
    UpdateScoreUI(killPlayer);
}

void SideFightMaster::UpdateScoreUI(PLAYER playerID) {
    WriteScore(playerID);
    if (Label* text = SeatOf(playerID).scoreText.Get()) PulseScoreHolder(text->object().Parent());
}

}  // namespace cp
