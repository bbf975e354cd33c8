/*
 * Connects the information page's share, rate and back buttons. Sharing takes two steps: the press
 * raises a flag and saves that the player shared, and LateUpdate later lowers the flag and opens
 * the sheet.
 */
#include "panels/InformationPanel.h"

#include "match/GameData.h"
#include "panels/PanelKit.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"

namespace cp {

void InformationPanel::Start() {
    PanelKit::OnClick(*this, shareButton, [this] {
        PanelKit::Sound("click");
        Share();
    });
    PanelKit::OnClick(*this, rateButton, [] {
        PanelKit::Sound("click");
        // Without a UIMaster the press only makes its sound.
        if (UIMaster::Instance) UIMaster::Instance->ShowRateUsPanel();
    });
    PanelKit::OnClick(*this, backButton, [] {
        PanelKit::Sound("back");
        if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::HOME_MENU);
    });
}

void InformationPanel::Share() {
    shareAtEndOfFrame_ = true;
    GameData::isPlayerSharedGame = 1;
    GameData::Save(engine().settings());
}

// The share sheet opens once the frame that asked for it has been handled.
void InformationPanel::LateUpdate() {
    if (!shareAtEndOfFrame_) return;
    // Lowered before the call, so one request opens one sheet, even after several presses in a
    // frame.
    shareAtEndOfFrame_ = false;
    engine().device().Share(std::string(kShareSubject) + "\n" + kShareText + storePageUrl);
}

}  // namespace cp
