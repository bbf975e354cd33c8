/*
 * Derives the phase from which menu panel is showing, restarts a delay whenever it changes, and
 * presses one button when the delay runs out. A spent delay stays spent until the next change, so
 * a menu gets at most one press per showing.
 */
#include "games/scenekit/OwnSceneDemo.h"

#include "platform/time/Clock.h"

namespace cp {

void OwnSceneDemo::Press(const Handle<Button>& button) {
    if (Button* b = button.Get()) b->onClick();
}

void OwnSceneDemo::Update() {
    OwnSceneMaster* game = Game();
    if (!game) return;
    Phase now = game->IsShown(game->homeMenuPanelTrans) ? Phase::HOME
                : game->IsShown(game->endMatchPanelTrans) ? Phase::END_MATCH
                                                          : Phase::PLAY;
    if (now != phase_) {
        // The phase starts as PLAY, so a home menu already open on the first frame counts as a
        // change and gets its full delay.
        phase_ = now;
        wait_ = pressDelay;
    }
    if (phase_ == Phase::PLAY) {
        Drive();
        return;
    }
    if (wait_ <= 0) return;
    wait_ -= time().deltaTime;
    if (wait_ > 0) return;
    if (phase_ == Phase::END_MATCH) {
        Press(game->menuButton_EndMatch);
    } else if (!started_) {
        started_ = true;
        Press(PlayButton());
    } else if (!leaving_ && game->GamesEnded() > 0) {
        leaving_ = true;
        Press(game->exitGameButton);
    }
}

}  // namespace cp
