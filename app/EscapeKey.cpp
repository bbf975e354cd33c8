#include "app/EscapeKey.h"

#include "match/GameMaster.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "platform/input/InputRouter.h"
#include "services/AudioMaster.h"

namespace cp {

void EscapeKey::Update() {
    bool down = engine().inputRouter().IsKeyDown("Escape");
    if (down && !wasDown_) Act();
    wasDown_ = down;
}

void EscapeKey::Act() {
    GameMaster* gm = GameMaster::Instance;
    UIMaster* ui = UIMaster::Instance;
    if (!gm || !ui) return;
    using PANEL = UIMaster::PANEL;
    if (ui->IsShown(PANEL::PAUSE_CONTROL)) {
        gm->PauseGames();
        ui->ShowPanel(PANEL::PAUSING);
    } else if (ui->IsShown(PANEL::PAUSING)) {
        ui->HidePanel(PANEL::PAUSING);
        ui->ShowPanel(PANEL::PAUSE_CONTROL);
        gm->ResumeGames();
    } else if (!gm->activeGameTrans && !ui->IsShown(PANEL::HOME_MENU)) {
        if (AudioMaster::Instance) AudioMaster::Instance->PlaySound("back");
        ui->ShowPanel(PANEL::HOME_MENU);
    }
}

}  // namespace cp
