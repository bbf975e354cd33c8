/*
 * Connects the three buttons of the pause screen to going on, replaying and leaving. All three
 * paths lift the pause through GameMaster, and UIMaster swaps the panels; either may be absent,
 * and its steps are then skipped.
 */
#include "panels/PausingPanel.h"

#include "match/GameMaster.h"
#include "panels/PanelKit.h"
#include "panels/UIMaster.h"

namespace cp {

void PausingPanel::Start() {
    PanelKit::OnClick(*this, resumeButton, [this] {
        PanelKit::Sound("click");
        Resume();
    });
    PanelKit::OnClick(*this, replayButton, [this] {
        PanelKit::Sound("click");
        Replay();
    });
    PanelKit::OnClick(*this, homeButton, [this] {
        PanelKit::Sound("click");
        Home();
    });
}

void PausingPanel::Resume() {
    if (UIMaster* ui = UIMaster::Instance) {
        ui->HidePanel(UIMaster::PANEL::PAUSING);
        ui->ShowPanel(UIMaster::PANEL::PAUSE_CONTROL);
    }
    if (GameMaster::Instance) GameMaster::Instance->ResumeGames();
}

void PausingPanel::Replay() {
    GameMaster* gm = GameMaster::Instance;
    // The pause is lifted before the replay is asked for, so the new match does not begin from a
    // paused state.
    if (gm) gm->ResumeGames();
    if (UIMaster* ui = UIMaster::Instance) {
        ui->HidePanel(UIMaster::PANEL::PAUSING);
        ui->ShowPanel(UIMaster::PANEL::PAUSE_CONTROL);
    }
    if (gm) gm->ReplayGames();
}

void PausingPanel::Home() {
    if (GameMaster* gm = GameMaster::Instance) {
        // Resumed first so that the pause does not outlast the games being ended.
        gm->ResumeGames();
        gm->EndGames();
    }
    if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::HOME_MENU);
}

}  // namespace cp
