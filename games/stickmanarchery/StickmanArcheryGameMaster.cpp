/*
 * Fits the shared fight rounds to archery: it names and turns each seat's fighter, gives a new
 * archer its controls and displays, and slides it in from the side. It also keeps the living and
 * the fallen from colliding, and does so from both ends: SetUpPlayer pairs a newcomer with the
 * dead, DeadHandler a new corpse with the living.
 */
#include "games/stickmanarchery/StickmanArcheryGameMaster.h"

#include "games/common/SideViewSeats.h"
#include "games/ragdollcore/Ragdoll.h"
#include "games/stickmanarchery/Archers.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace cp {

std::string StickmanArcheryGameMaster::PlayerName(PLAYER p) const {
    // The order follows the PLAYER values, which index the list directly, so p must be one of the
    // four seats.
    constexpr const char* names[] = {"Blue Archer", "Red Archer", "Yellow Archer", "Green Archer"};
    return names[size_t(p)];
}

float StickmanArcheryGameMaster::SpawnRotation(PLAYER p) const { return SideViewSeats::OnCeiling(int(p)) ? 180.0f : 0.0f; }

void StickmanArcheryGameMaster::SetUpPlayer(Fighter& fighter, PLAYER p) {
    auto* archer = dynamic_cast<Archers*>(&fighter);
    if (!archer) return;
    const Seat& seat = SeatOf(p);
    archer->SetUp(ControlOf<Button>(p), FighterSeatOf(p).healthUI ? FighterSeatOf(p).healthUI->healthBar.Get() : nullptr,
                  seat.scoreText.Get(), seat.team, p, seat.isBot, Round().difficultyLevel, *this);
    // It comes in from the side, a little lower now and then, and slides to its fighting point.
    Object& o = archer->object();
    // Read before the archer is moved, since the slide must end here: blue at x 6 is put at 16 and
    // comes back to 6 in 2 s.
    Vec2 point = o.Position();
    bool fromRight = p == PLAYER::BLUE || p == PLAYER::YELLOW;
    // Lower as its own player sees it: into the floor, or up into the ceiling.
    float drop = engine().random().Chance(0.5f) ? -1.0f : 0.0f;
    if (SideViewSeats::OnCeiling(int(p))) drop = -drop;
    o.SetPosition({point.x + (fromRight ? kSlideIn : -kSlideIn), point.y + drop});
    scene().tweens().Move(&o, {point.x, point.y + drop}, kSlideTime).SetEase(Ease::OUT_QUART);
    KeepApart(o, diedPlayers);
}

void StickmanArcheryGameMaster::DeadHandler(Archers& diedPlayer, PLAYER killPlayer) {
    HandlePlayerDeadEvent(diedPlayer, killPlayer);
    KeepApart(diedPlayer.object(), livePlayers);
}

void StickmanArcheryGameMaster::KeepApart(Object& figure, const std::vector<Handle<Object>>& others) {
    // A handle whose object is already gone is passed over, so the list may hold old entries.
    for (const Handle<Object>& h : others)
        if (Object* other = h.Get()) Ragdoll::IgnoreBetween(figure, *other);
}

void StickmanArcheryGameMaster::OnRespawned(Fighter& fighter) { fighter.Play(); }

void StickmanArcheryGameMaster::PulseScore(Object* holder) { Tweens::Pulse(holder, 1.1f, 0.2f); }

Archers* StickmanArcheryGameMaster::LiveArcher(PLAYER p) const { return dynamic_cast<Archers*>(LiveFighter(p)); }

}  // namespace cp
