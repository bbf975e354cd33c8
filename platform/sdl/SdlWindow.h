#pragma once
#include <SDL.h>

#include <string>

namespace cp {

// The game's resizable, high-DPI aware desktop window (landscape by default).
class SdlWindow {
public:
    SdlWindow(const std::string& title, int width = 1280, int height = 720);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Ok() const { return window_ != nullptr; }
    SDL_Window* window() const { return window_; }
    // Desktop fullscreen and back (F11, Alt+Enter): a borderless window over the
    // whole display, resized for real, so the drawable size (and with it the
    // picture and the pointer mapping) is right with or without a window manager.
    void ToggleFullscreen();
    bool Fullscreen() const { return fullscreen_; }

private:
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    bool fullscreen_ = false;
    SDL_Rect windowed_{};  // where the window was before it covered the display
};

}  // namespace cp
