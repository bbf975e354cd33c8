/*
 * Runs the bouncy tank round on top of the shared tank arena master: it hands a new tank its
 * seat's fire button, reload bar and score label, hides the bars, halts live tanks, and ends the
 * sub-round when a forced end arrives during play.
 */
#include "games/bouncytank/BouncyTankGameMaster.h"

#include "games/bouncytank/BTank.h"
#include "games/bouncytank/BTankBulletUI.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void BouncyTankGameMaster::SubcribeUiEvent() {
    TankArenaMaster::SubcribeUiEvent();
    Round().onForceEndRound(*this, [this] { OnForceEndRound(); });
}

void BouncyTankGameMaster::OnForceEndRound() {
    if (IsPlaying()) EndSubRound();
}

void BouncyTankGameMaster::SetUpTank(OneButtonTank& tank, PLAYER playerID) {
    const Seat& seat = SeatOf(playerID);
    static_cast<BTank&>(tank).SetUp(TankSeat(playerID).fireButton.Get(), bulletUIs[size_t(playerID)].Get(),
                                    seat.scoreText.Get(), playerID, seat.team, seat.isBot, Round().difficultyLevel);
}

void BouncyTankGameMaster::HideGameControls() {
    for (Handle<BTankBulletUI>& ui : bulletUIs)
        if (BTankBulletUI* b = ui.Get()) b->object().SetActive(false);
}

void BouncyTankGameMaster::StopPlayers() {
    for (Handle<Object>& h : livePlayers)
        if (auto* tank = ComponentOf<BTank>(h)) tank->Stop();
}

void BouncyTankGameMaster::PulseScore(Object& holder) {
    TweenManager& tweens = scene().tweens();
    // Tweens still running on this holder are killed first, so quick scores cannot stack pulses; a
    // full pulse takes 0.2 + 0.5 + 0.2 = 0.9 s and ends at scale 1.
    tweens.KillAll(&holder);
    tweens.NewSequence(&holder)
        .Append(tweens.Scale(&holder, 1.1f, 0.2f))
        .AppendInterval(0.5f)
        .Append(tweens.Scale(&holder, 1.0f, 0.2f));
}

}  // namespace cp
