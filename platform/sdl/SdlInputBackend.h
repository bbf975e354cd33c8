#pragma once
#include <SDL.h>

#include <map>
#include <vector>

#include "platform/input/InputBackend.h"

namespace cp {

// The window's input as the engine's input events. The app's event pump
// hands every SDL event to Feed; Poll passes on what they meant. Fingers
// and the mouse (finger -1, left button) come in window-normalised
// coordinates; keys by SDL's key names ("Left Shift", "W", "Up"); game
// controllers through the game-controller API, opened and closed as they
// are plugged in and out, each known by its instance id.
class SdlInputBackend : public InputBackend {
public:
    // No made-up mouse clicks from touches nor touches from the mouse: each
    // would count twice. Safe to call before SDL starts; the constructor calls it.
    static void SwitchOffSynthesis();

    SdlInputBackend();
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    void Feed(const SDL_Event& e);
    void Poll(std::vector<InputEvent>& out) override;

    // Names as InputEvent uses them ("A", "DPadUp", "LeftX"); empty for ones the game has no name for.
    static const char* ButtonName(Uint8 button);
    static const char* AxisName(Uint8 axis);

private:
    void FeedMouse(const SDL_Event& e);
    void FeedController(const SDL_Event& e);
    void Push(InputEvent e) { queue_.push_back(std::move(e)); }

    std::vector<InputEvent> queue_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    bool mouseDown_ = false;
    bool started_ = false;
};

}  // namespace cp
