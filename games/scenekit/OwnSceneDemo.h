#pragma once
#include "games/scenekit/OwnSceneMaster.h"
#include "platform/core/Component.h"
#include "platform/overlay/Button.h"

namespace cp {

// Plays one game of a scene of its own for a watcher (--demo, the soak):
// from the home menu to the end of the game and the way home, pressing the
// buttons a person would press, a moment after each menu appears. The game
// itself is played by the derived driver.
class OwnSceneDemo : public Component {
public:
    // How long a menu stands before the demo presses on, in seconds of game time.
    float pressDelay = 0.6f;

    void Update() override;

protected:
    virtual OwnSceneMaster* Game() const = 0;
    // The home menu's button that starts the demo's game.
    virtual Handle<Button> PlayButton() = 0;
    // Each frame between the menus.
    virtual void Drive() {}
    static void Press(const Handle<Button>& button);

private:
    enum class Phase { HOME, END_MATCH, PLAY };

    Phase phase_ = Phase::PLAY;
    float wait_ = 0;
    bool started_ = false, leaving_ = false;
};

}  // namespace cp
