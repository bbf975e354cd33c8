#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Vec2.h"
#include "platform/draw/WorldRenderer.h"
#include "platform/sdl/FrameStats.h"

namespace cp {

class Engine;
class SdlWindow;
class SdlFontService;
class SoundBank;

// Runs the engine in a window (or headless): polls events, ticks the engine
// with the frame's time, draws the scene and its overlay, presents. With a
// screenshot asked for, frames are a fixed 1/60 s and the run ends once the
// picture is written. In a window the audio device opens and the sounds are
// made while the renderer is made, none waiting for the others.
class SdlApp {
public:
    struct Options {
        bool headless = false;
        std::string screenshotPath;
        float at = -1;  // seconds of game time: when to take the screenshot; the end of a headless run
        std::optional<float> quitAt;  // seconds of game time after which the run ends (none: when closed or shot)
        bool showFps = false;         // frame time on screen, and the run's summary line printed at its end
        SoundBank* sounds = nullptr;  // in a window: made and played on the audio device (outlives the app)
        unsigned soundHelpers = 2;    // threads making them at start: a few, so the renderer keeps a core
        Vec2 windowSize{1280, 720};
        Vec2 headlessSize{1920, 1080};
    };
    static constexpr float kFixedFrame = 1.0f / 60.0f;
    static constexpr float kDefaultHeadlessSeconds = 5;

    SdlApp(Engine& engine, Options options);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Sees every SDL event before the app acts on it: the input backend's feed.
    std::function<void(const SDL_Event&)> onEvent;
    WorldRenderer& renderer() { return *renderer_; }
    SdlWindow* window() const { return window_.get(); }

    // Returns the process exit code.
    int Run();

private:
    bool Ready() const;
    bool Reached(float seconds) const;
    void PumpEvents();
    void HandleKey(const SDL_KeyboardEvent& key);
    float FrameTime();
    bool TakeScreenshot();
    void CountFrame();
    void DrawFpsReadout();
    int RunWindowed();
    int RunHeadless();

    Engine& engine_;
    Options options_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlFontService> fonts_;
    std::unique_ptr<WorldRenderer> renderer_;
    bool drawing_ = false;
    double elapsed_ = 0;  // game seconds run so far
    Uint64 lastCounter_ = 0;
    FrameStats stats_;
    Uint64 lastFrameEnd_ = 0;
};

}  // namespace cp
