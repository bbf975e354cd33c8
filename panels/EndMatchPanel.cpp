/*
 * Runs the screen after a match: its buttons replay the games, leave for the home menu or open the
 * promoted game's address, while pictures rotate beside them. Start wires the clicks; OnEnable
 * restarts the button entrance and the slide show, which Update then steps by frame time.
 */
#include "panels/EndMatchPanel.h"

#include "match/GameMaster.h"
#include "panels/PanelKit.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void EndMatchPanel::Start() {
    PanelKit::OnClick(*this, replayButton, [] {
        PanelKit::Sound("click");
        if (GameMaster::Instance) GameMaster::Instance->ReplayGames();
    });
    PanelKit::OnClick(*this, homeButton, [] {
        PanelKit::Sound("click");
        if (GameMaster::Instance) GameMaster::Instance->EndGames();
        if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::HOME_MENU);
    });
    PanelKit::OnClick(*this, downloadNowButton, [this] {
        if (!promotedGameUrl.empty()) engine().device().OpenUrl(promotedGameUrl);
    });
}

void EndMatchPanel::OnEnable() {
    Log::Info("EndMatchPanel => onEnable");
    for (const Handle<Button>* b : {&replayButton, &homeButton}) {
        Button* button = b->Get();
        if (!button) continue;
        Object* o = &button->object();
        scene().tweens().KillAll(o);
        // The scale of 0 holds through the 1.5 delay, so the buttons stay out of sight until they
        // bounce in.
        o->SetLocalScale(0);
        scene().tweens().Scale(o, 1.0f, 0.2f).SetDelay(1.5f).SetEase(Ease::IN_OUT_BOUNCE);
    }
    slides_.Restart(gamePromoteImage.Get(), gamePromoteSprites);
}

void EndMatchPanel::Update() { slides_.Step(time().deltaTime, gamePromoteImage.Get(), gamePromoteSprites); }

}  // namespace cp
