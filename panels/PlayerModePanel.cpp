/*
 * Records how many people play and opens the panel for the next step. The choice depends on the
 * game mode already stored in GameMaster, so that has to be set before a button here is pressed.
 */
#include "panels/PlayerModePanel.h"

#include "panels/PanelKit.h"
#include "panels/UIMaster.h"

namespace cp {

void PlayerModePanel::Start() {
    // The table points at the member handles, and each click handler below copies its mode,
    // because the table is gone by the time a button is pressed.
    const std::pair<Handle<Button>*, PLAYER_MODE> choices[] = {
        {&onePlayerButton, PLAYER_MODE::ONE_PLAYER},   {&twoPlayerButton, PLAYER_MODE::TWO_PLAYER},
        {&threePlayerButton, PLAYER_MODE::THREE_PLAYER}, {&fourPlayerButton, PLAYER_MODE::FOUR_PLAYER},
        {&twoVsTwoButton, PLAYER_MODE::TWO_VS_TWO}};
    for (auto [button, mode] : choices)
        PanelKit::OnClick(*this, *button, [this, mode] {
            PanelKit::Sound("click");
            Choose(mode);
        });
    PanelKit::OnClick(*this, backButton, [] {
        PanelKit::Sound("back");
        if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::HOME_MENU);
    });
}

void PlayerModePanel::Choose(PLAYER_MODE mode) {
    GameMaster* gm = GameMaster::Instance;
    UIMaster* ui = UIMaster::Instance;
    // Checked before anything is written, so the mode is not stored without the next panel being
    // opened.
    if (!gm || !ui) return;
    gm->playerMode = mode;
    bool tournament = gm->gameMode == GameMaster::GAME_MODE::TOURNAMENT;
    using PANEL = UIMaster::PANEL;
    switch (mode) {
        case PLAYER_MODE::ONE_PLAYER:
            ui->ShowPanel(tournament ? PANEL::TROPHY_SELECTION : PANEL::AI_CONFIG);
            break;
        case PLAYER_MODE::TWO_PLAYER:
        case PLAYER_MODE::THREE_PLAYER:
            // Two or three players go to the AI setup in a tournament and outside it alike.
            ui->ShowPanel(PANEL::AI_CONFIG);
            break;
        case PLAYER_MODE::FOUR_PLAYER:
        case PLAYER_MODE::TWO_VS_TWO:
            if (tournament) {
                ui->ShowPanel(PANEL::TOTAL_GAME_TOURNAMENT);
            } else {
                // Outside a tournament just one game is played, so the count is set here and the
                // panel that asks for it is passed over. It is set before the selection panel is
                // shown, so the value is in place when that opens.
                ui->totalGameWillPlay = 1;
                ui->ShowPanel(PANEL::GAME_SELECTION);
            }
            break;
    }
}

}  // namespace cp
