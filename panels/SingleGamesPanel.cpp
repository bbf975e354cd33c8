/*
 * Wires the buttons for the two games and the way back to the home menu. Both game buttons go
 * through Open, which stops the music before the scene is switched.
 */
#include "panels/SingleGamesPanel.h"

#include "panels/PanelKit.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "services/AudioMaster.h"

namespace cp {

// Any value other than Pool8BallGame gives the sea battle scene, so a further game needs a case
// here.
const char* SingleGamesPanel::SceneName(SingleGame game) {
    return game == SingleGame::Pool8BallGame ? "Pool8BallGame" : "SeaBattleGame";
}

void SingleGamesPanel::Start() {
    PanelKit::OnClick(*this, pool8BallButton, [this] { Open(SingleGame::Pool8BallGame); });
    PanelKit::OnClick(*this, seaBattleButton, [this] { Open(SingleGame::SeaBattleGame); });
    PanelKit::OnClick(*this, backButton, [] {
        PanelKit::Sound("back");
        if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::HOME_MENU);
    });
}

void SingleGamesPanel::Open(SingleGame game) {
    if (AudioMaster::Instance) AudioMaster::Instance->StopMusic();
    std::string name = SceneName(game);
    if (loadScene)
        loadScene(name);
    else
        engine().LoadScene(name);
}

}  // namespace cp
