/*
 * Turns an Escape press into at most one action. Start subscribes to the input router, and Act
 * tries the pause control, then the pause panel, then a Back button, stopping at the first one it
 * finds.
 */
#include "app/EscapeKey.h"

#include "app/LoadScene.h"
#include "match/GameMaster.h"
#include "panels/TransitionPanel.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/InputRouter.h"
#include "platform/overlay/Button.h"

namespace cp {

void EscapeKey::Start() {
    engine().inputRouter().onKeyPressed.Add(*this, [this](const std::string& key) {
        if (key == "Escape") Act();
    });
}

bool EscapeKey::Busy() const {
    if (TransitionPanel::Instance && TransitionPanel::Instance->IsBlocking()) return true;
    Object* loader = scene().Find("LoadScene");
    LoadScene* load = loader ? loader->GetComponent<LoadScene>() : nullptr;
    // A scene without a loader counts as not loading.
    return load && load->IsLoading();
}

void EscapeKey::Act() {
    GameMaster* gm = GameMaster::Instance;
    UIMaster* ui = UIMaster::Instance;
    if (!gm || !ui || Busy()) return;
    using PANEL = UIMaster::PANEL;
    if (ui->IsShown(PANEL::PAUSE_CONTROL)) {
        gm->PauseGames();
        ui->ShowPanel(PANEL::PAUSING);
    } else if (ui->IsShown(PANEL::PAUSING)) {
        ui->HidePanel(PANEL::PAUSING);
        ui->ShowPanel(PANEL::PAUSE_CONTROL);
        gm->ResumeGames();
    } else if (Object* back = scene().Find("Back")) {
        Button* b = back->GetComponent<Button>();
        // Calling onClick directly skips the button's own handling of input, so a disabled or
        // hidden button has to be ruled out here.
        if (b && b->interactable && b->IsActiveAndEnabled()) b->onClick();
    }
}

}  // namespace cp
