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
    // Desktop fullscreen and back (F11, Alt+Enter).
    void ToggleFullscreen();
    bool Fullscreen() const;

private:
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
};

}  // namespace cp
