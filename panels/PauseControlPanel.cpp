#include "panels/PauseControlPanel.h"

#include "match/GameMaster.h"
#include "panels/UIMaster.h"
#include "services/AudioMaster.h"

namespace cp {

void PauseControlPanel::SetPauseControlButtonPosition(int32_t pos) {
    if (pos != int32_t(POSITION::TOP) && pos != int32_t(POSITION::RIGHT)) return;
    position = POSITION(pos);
    placed_ = true;
    ApplyPosition();
}

void PauseControlPanel::ApplyPosition() {
    Object* button = pauseButton.Get();
    if (!button || !placed_) return;
    // Overlay units from the centre of a 1920x1080 overlay, 10 in from the edge.
    if (position == POSITION::RIGHT)
        button->SetLocalPosition({960 - 10, 0});
    else
        button->SetLocalPosition({0, 540 - 10});
}

void PauseControlPanel::OnPausePressed() {
    if (AudioMaster::Instance) AudioMaster::Instance->PlaySound("click");
    if (GameMaster::Instance) GameMaster::Instance->PauseGames();
    if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::PAUSING);
}

}  // namespace cp
