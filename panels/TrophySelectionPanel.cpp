/*
 * Lets the player pick one of the cups and shows which are already won. The three array getters
 * line up button, won image and hidden image by index, and that index is cast to a TROPHY both
 * when a cup is clicked and when OnEnable refreshes the images.
 */
#include "panels/TrophySelectionPanel.h"

#include <algorithm>

#include "panels/PanelKit.h"
#include "panels/UIMaster.h"

namespace cp {

// Index 4, for example, must be the medium five-game cup in all three arrays; a swapped entry
// would report one cup on a click and show the state of another.
std::array<Handle<Button>*, TrophySelectionPanel::kTrophyCount> TrophySelectionPanel::CupButtons() {
    return {&easyCup3Button,   &easyCup5Button,   &easyCup7Button, &mediumCup3Button, &mediumCup5Button,
            &mediumCup7Button, &hardCup3Button,   &hardCup5Button, &hardCup7Button};
}

std::array<Handle<Object>*, TrophySelectionPanel::kTrophyCount> TrophySelectionPanel::WonImages() {
    return {&trophy3EasyGames,   &trophy5EasyGames, &trophy7EasyGames, &trophy3MediumGames, &trophy5MediumGames,
            &trophy7MediumGames, &trophy3HardGames, &trophy5HardGames, &trophy7HardGames};
}

std::array<Handle<Object>*, TrophySelectionPanel::kTrophyCount> TrophySelectionPanel::HiddenImages() {
    return {&hiddenTrophy3EasyGames,   &hiddenTrophy5EasyGames, &hiddenTrophy7EasyGames,
            &hiddenTrophy3MediumGames, &hiddenTrophy5MediumGames, &hiddenTrophy7MediumGames,
            &hiddenTrophy3HardGames,   &hiddenTrophy5HardGames, &hiddenTrophy7HardGames};
}

void TrophySelectionPanel::Start() {
    auto buttons = CupButtons();
    for (int i = 0; i < kTrophyCount; ++i)
        PanelKit::OnClick(*this, *buttons[i], [i] {
            if (GameMaster::Instance) GameMaster::Instance->HandleTrophyButtonClick(TROPHY(i));
        });
    PanelKit::OnClick(*this, backButton, [] {
        PanelKit::Sound("back");
        if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::PLAYER_MODE);
    });
}

void TrophySelectionPanel::OnEnable() {
    GameMaster* gm = GameMaster::Instance;
    // Without a game master the images keep their last state.
    if (!gm) return;
    // Every cup each time: one won before the data was deleted shows as hidden again.
    auto won = WonImages(), hidden = HiddenImages();
    const auto& list = gm->receivedTrophyList_OnePlayerMode;
    for (int i = 0; i < kTrophyCount; ++i) {
        // Exactly one image of each pair is switched on, so a cup missing from the list gets its
        // hidden image.
        bool has = std::find(list.begin(), list.end(), TROPHY(i)) != list.end();
        PanelKit::Show(*won[i], has);
        PanelKit::Show(*hidden[i], !has);
    }
}

}  // namespace cp
