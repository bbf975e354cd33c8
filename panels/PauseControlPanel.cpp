/*
 * Keeps the pause button at its chosen edge and turns a press into a paused game with the pausing
 * panel on screen. A valid position is stored and applied at once, then applied again whenever the
 * panel is enabled; before the first choice ApplyPosition leaves the button alone.
 */
#include "panels/PauseControlPanel.h"

#include "match/GameMaster.h"
#include "panels/UIMaster.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/RectTransform.h"
#include "services/AudioMaster.h"

namespace cp {

void PauseControlPanel::SetPauseControlButtonPosition(int32_t pos) {
    if (pos != int32_t(POSITION::TOP) && pos != int32_t(POSITION::RIGHT)) return;
    position = POSITION(pos);
    placed_ = true;
    ApplyPosition();
}

void PauseControlPanel::Start() {
    if (auto* b = ComponentOf<Button>(pauseButton)) b->onClick.Add(*this, [this] { OnPausePressed(); });
}

void PauseControlPanel::ApplyPosition() {
    Object* button = pauseButton.Get();
    if (!button || !placed_) return;
    bool right = position == POSITION::RIGHT;
    // Pinned to the edge's middle by its own edge, 10 units in.
    if (auto* rt = button->GetComponent<RectTransform>()) rt->SetAnchor(right ? Vec2{1, 0.5f} : Vec2{0.5f, 1});
    // The offset counts from the anchor just set, so it points inwards: (-10, 0) from the right
    // edge, (0, -10) from the top.
    button->SetLocalPosition(right ? Vec2{-kEdgeGap, 0} : Vec2{0, -kEdgeGap});
}

void PauseControlPanel::OnPausePressed() {
    if (AudioMaster::Instance) AudioMaster::Instance->PlaySound("click");
    // Each instance is checked by itself, so a missing one does not stop the other steps.
    if (GameMaster::Instance) GameMaster::Instance->PauseGames();
    if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::PAUSING);
}

}  // namespace cp
