/*
 * Offers a button that ends the current round through GameMaster and then hides this panel; the
 * button grows in at a steady rate whenever the panel is switched on.
 */
#include "panels/ForceEndRoundPanel.h"

#include "match/GameMaster.h"
#include "panels/PanelKit.h"
#include "panels/UIMaster.h"
#include "platform/tween/Tweens.h"

namespace cp {

void ForceEndRoundPanel::Start() {
    PanelKit::OnClick(*this, forceEndRoundButton, [] {
        PanelKit::Sound("click");
        if (GameMaster::Instance) GameMaster::Instance->ForceEndRound();
        if (UIMaster::Instance) UIMaster::Instance->HidePanel(UIMaster::PANEL::FORCE_END_ROUND);
    });
}

void ForceEndRoundPanel::OnEnable() {
    if (Button* b = forceEndRoundButton.Get()) Tweens::GrowIn(&b->object(), 0.5f, Ease::LINEAR);
}

}  // namespace cp
