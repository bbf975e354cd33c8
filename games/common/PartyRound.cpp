/*
 * Connects a party game to the match singletons around it and copes when one is absent: the
 * switches read as off, the canvas keeps its camera, the countdown is skipped and the scores go
 * nowhere.
 */
#include "games/common/PartyRound.h"

#include <cmath>

#include "match/GameMaster.h"
#include "panels/PauseControlPanel.h"
#include "panels/UIMaster.h"
#include "platform/overlay/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "services/Countdown_v2.h"

namespace cp {

bool PartyRound::SoundOn() { return GameMaster::Instance && GameMaster::Instance->enableSound; }

bool PartyRound::MusicOn() { return GameMaster::Instance && GameMaster::Instance->enableMusic; }

void PartyRound::BindCanvas(Canvas* canvas) {
    if (canvas && UIMaster::Instance && UIMaster::Instance->GetUICamera())
        canvas->camera = UIMaster::Instance->GetUICamera();
}

// Without a countdown, `onGo` runs inside this very call, so the caller's state must be ready
// beforehand and `onGo` must hold a callable.
void PartyRound::StartCountdown(std::function<void()> onGo) {
    if (Countdown_v2::Instance)
        Countdown_v2::Instance->StartCountdown(std::move(onGo));
    else
        onGo();
}

void PartyRound::ShowPauseControl() {
    if (!UIMaster::Instance) return;
    UIMaster::Instance->ShowPanel(UIMaster::PANEL::PAUSE_CONTROL);
    UIMaster::Instance->SetPauseControlButtonPosition(int32_t(PauseControlPanel::POSITION::RIGHT));
}

void PartyRound::HandOver(Component& game, const PlayerScoreList& scores) {
    if (UIMaster::Instance) UIMaster::Instance->HidePanel(UIMaster::PANEL::PAUSE_CONTROL);
    game.engine().device().Vibrate(-1);
    if (GameMaster::Instance) GameMaster::Instance->HandleEndRoundEvent(scores);
}

// With 0.5 left this already gives "0", since the tie goes to the even side; 0.6 still gives "1".
std::string PartyRound::ClockText(float secondsLeft) {
    // rint rounds in the default mode: to nearest, halves to even (59.5 -> 60, 58.5 -> 58).
    return std::to_string(int(std::rint(secondsLeft)));
}

}  // namespace cp
