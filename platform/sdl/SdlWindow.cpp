#include "platform/sdl/SdlWindow.h"

#include <cstdlib>
#include <string_view>

#include "platform/base/Log.h"

namespace cp {

namespace {
// With no display SDL falls back to drivers that draw nowhere; only a test asks for those on purpose.
bool NoDisplay() {
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A set SDL_VIDEODRIVER counts as asking on purpose, whatever its value.
    return (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER");
}
}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    videoStarted_ = true;
    if (NoDisplay()) return;
    // Drawing is in order and never tests depth; without a depth buffer a software rasteriser fills far faster.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Made for OpenGL, which the game draws with when it can; without a driver, a plain window.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (!window_)
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) Log::Warning(std::string("SDL_CreateWindow failed: ") + SDL_GetError());
}

SdlWindow::~SdlWindow() {
    // The window has to go before the subsystem that runs it.
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    // SDL's own desktop fullscreen asks the window manager, and without one the
    // window keeps its size while SDL believes it covers the display.
    if (!fullscreen_) {
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    SDL_RaiseWindow(window_);
    fullscreen_ = !fullscreen_;
}

}  // namespace cp
