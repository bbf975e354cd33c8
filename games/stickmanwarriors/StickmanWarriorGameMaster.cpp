/*
 * Supplies the stickman's side of the shared round: player names, a half turn for ceiling seats,
 * and each fighter's stick, health bar, score label and team. SetUpPlayer skips a fighter that is
 * not a StickmanWarrior, and LiveStickman gives null for it. A respawned fighter starts playing at
 * once.
 */
#include "games/stickmanwarriors/StickmanWarriorGameMaster.h"

#include "games/common/SideViewSeats.h"
#include "games/stickmanwarriors/EffectController.h"
#include "games/stickmanwarriors/StickmanWarrior.h"
#include "platform/overlay/Joystick.h"

namespace cp {

void StickmanWarriorGameMaster::SetUpGame() {
    if (!effectController) effectController = GetComponent<EffectController>();
    FightRoundMaster::SetUpGame();
}

// The PLAYER value is the index, so the names must stay in the enum's order.
std::string StickmanWarriorGameMaster::PlayerName(PLAYER p) const {
    constexpr const char* names[] = {"Blue Player", "Red Player", "Yellow Player", "Green Player"};
    return names[size_t(p)];
}

float StickmanWarriorGameMaster::SpawnRotation(PLAYER p) const { return SideViewSeats::OnCeiling(int(p)) ? 180.0f : 0.0f; }

void StickmanWarriorGameMaster::SetUpPlayer(Fighter& fighter, PLAYER p) {
    auto* stickman = dynamic_cast<StickmanWarrior*>(&fighter);
    if (!stickman) return;
    const Seat& seat = SeatOf(p);
    stickman->SetUp(ControlOf<Joystick>(p), FighterSeatOf(p).healthUI.Get(), seat.scoreText.Get(), seat.team, p,
                    seat.isBot, *this);
}

void StickmanWarriorGameMaster::OnRespawned(Fighter& fighter) { fighter.Play(); }

StickmanWarrior* StickmanWarriorGameMaster::LiveStickman(PLAYER p) const {
    return dynamic_cast<StickmanWarrior*>(LiveFighter(p));
}

}  // namespace cp
