/*
 * Offers the tournament lengths and passes the chosen one on through UIMaster. Each length button
 * calls Choose, which stores the number before the game selection panel opens.
 */
#include "panels/TotalGameTournamentPanel.h"

#include "panels/PanelKit.h"
#include "panels/UIMaster.h"

namespace cp {

void TotalGameTournamentPanel::Start() {
    const std::pair<Handle<Button>*, int32_t> choices[] = {
        {&threeGamesButton, 3}, {&fiveGamesButton, 5}, {&sevenGamesButton, 7}};
    // `games` is captured by copy, since the table is gone by the time a click comes.
    for (auto [button, games] : choices)
        PanelKit::OnClick(*this, *button, [this, games] {
            PanelKit::Sound("click");
            Choose(games);
        });
    PanelKit::OnClick(*this, backButton, [] {
        PanelKit::Sound("back");
        if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::PLAYER_MODE);
    });
}

void TotalGameTournamentPanel::Choose(int32_t games) {
    UIMaster* ui = UIMaster::Instance;
    if (!ui) return;
    ui->totalGameWillPlay = games;
    ui->ShowPanel(UIMaster::PANEL::GAME_SELECTION);
}

}  // namespace cp
