/*
 * Fills in the archer side of the shared fight: names, spawn rotation, and the setup that gives a
 * newcomer its button, health display, score, team and difficulty. Setup ends by making the
 * newcomer ignore the archers already alive.
 */
#include "games/funbowman/FunBowManGameMaster.h"

#include "games/common/SideViewSeats.h"
#include "games/funbowman/Arrow.h"
#include "games/funbowman/SwingArcher.h"
#include "games/ragdollcore/Ragdoll.h"
#include "platform/core/Object.h"
#include "platform/overlay/Button.h"

namespace cp {

std::string FunBowManGameMaster::PlayerName(PLAYER p) const {
    // Indexed by the PLAYER value, so the order has to follow that enum.
    constexpr const char* names[] = {"Blue SwingArcher", "Red SwingArcher", "Yellow SwingArcher", "Green SwingArcher"};
    return names[size_t(p)];
}

// Ceiling archers hang head down.
float FunBowManGameMaster::SpawnRotation(PLAYER p) const { return SideViewSeats::OnCeiling(int(p)) ? 180.0f : 0.0f; }

void FunBowManGameMaster::SetUpPlayer(Fighter& fighter, PLAYER p) {
    auto* archer = dynamic_cast<SwingArcher*>(&fighter);
    if (!archer) return;
    const Seat& seat = SeatOf(p);
    archer->SetUp(ControlOf<Button>(p), FighterSeatOf(p).healthUI.Get(), seat.scoreText.Get(), p, seat.team,
                  seat.isBot, Round().difficultyLevel, *this);
    RemoveCollisionBetweenPlayers(*archer);
}

void FunBowManGameMaster::RemoveCollisionBetweenPlayers(SwingArcher& newcomer) {
    // Only the newcomer is paired with the others; earlier arrivals were paired with one another
    // when they came. Handles whose object has gone are skipped.
    for (Handle<Object>& h : livePlayers)
        if (Object* other = h.Get()) Ragdoll::IgnoreBetween(newcomer.object(), *other);
}

SwingArcher* FunBowManGameMaster::LiveArcher(PLAYER p) const { return dynamic_cast<SwingArcher*>(LiveFighter(p)); }

void FunBowManGameMaster::StopAllTrails() {
    // Reaches only arrows below the game's own object in the tree.
    for (FunBowMan::Arrow* arrow : object().GetComponentsInChildren<FunBowMan::Arrow>()) arrow->StopTrail();
}

}  // namespace cp
