#include "games/bouncytank/BouncyTankGameMaster.h"

#include "games/bouncytank/BTank.h"
#include "games/bouncytank/BTankBulletUI.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void BouncyTankGameMaster::OnDestroy() {
    UnSubscribeEvents();
    if (Instance == this) Instance = nullptr;
}

void BouncyTankGameMaster::SubcribeUiEvent() {
    TankArenaMaster::SubcribeUiEvent();
    GameMaster* gm = Gm();
    if (!gm || forceEndSource_) return;
    forceEndSource_ = gm;
    forceEndToken_ = gm->onForceEndRound.Add(*this, [this] { OnForceEndRound(); });
}

void BouncyTankGameMaster::UnSubscribeEvents() {
    if (GameMaster* gm = forceEndSource_.Get()) gm->onForceEndRound.Remove(forceEndToken_);
    forceEndSource_.Reset();
}

void BouncyTankGameMaster::OnForceEndRound() {
    if (gameState == GameState::PLAYING) EndSubRound();
}

void BouncyTankGameMaster::SetUpTank(OneButtonTank& tank, PLAYER playerID) {
    SeatWiring& seat = Seat(playerID);
    static_cast<BTank&>(tank).SetUp(seat.fireButton.Get(), bulletUIs[size_t(playerID)].Get(), seat.scoreText.Get(),
                                    playerID);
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
    tweens.KillAll(&holder);
    tweens.NewSequence(&holder)
        .Append(tweens.Scale(&holder, 1.1f, 0.2f))
        .AppendInterval(0.5f)
        .Append(tweens.Scale(&holder, 1.0f, 0.2f));
}

}  // namespace cp
