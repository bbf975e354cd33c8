#include "platform/sdl/SdlApp.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/draw/NullRenderBackend.h"
#include "platform/core/Scene.h"
#include "platform/sdl/GlRenderBackend.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlFontService.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlWindow.h"

namespace cp {

namespace {
// Our own OpenGL drawing where the driver has OpenGL 3.3, SDL's renderer otherwise, or when
// one is asked for by name (SDL_RENDER_DRIVER). CP_WHOLE_FRAMES=1 draws every frame whole, to
// compare with.
std::unique_ptr<RenderBackend> WindowBackend(SDL_Window* window) {
    bool partial = !SDL_GetHintBoolean("CP_WHOLE_FRAMES", SDL_FALSE);
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL))
        if (auto gl = GlRenderBackend::ForWindow(window, true, partial)) return gl;
    return SdlRenderBackend::ForWindow(window);
}
}  // namespace

SdlApp::SdlApp(Engine& engine, Options options) : engine_(engine), options_(std::move(options)) {
    std::unique_ptr<RenderBackend> backend;
    if (!options_.headless) {
        window_ = std::make_unique<SdlWindow>("Corner Party", int(options_.windowSize.x), int(options_.windowSize.y));
        // Only now: starting the video system may fork (a session bus launcher), and a child forked
        // while another thread holds the allocator's lock can wait for it for ever.
        if (window_->Ok() && options_.sounds) {
            options_.sounds->MakeAllInBackground(options_.soundHelpers);
            engine_.SetAudio(std::make_unique<SdlAudioBackend>(*options_.sounds));
        }
        if (window_->Ok()) backend = WindowBackend(window_->window());
    } else if (!options_.screenshotPath.empty()) {
        // No display: the same drawing in software, into memory.
        backend = SdlRenderBackend::Offscreen(int(options_.headlessSize.x), int(options_.headlessSize.y));
    }
    drawing_ = backend != nullptr;
    if (drawing_) {
        engine_.SetRender(std::move(backend));
        fonts_ = std::make_unique<SdlFontService>(engine_.render());
    }
    renderer_ = std::make_unique<WorldRenderer>(engine_.render(), fonts_.get());
}

// The renderer and fonts let go of their textures before the backend, and the backend before the window.
SdlApp::~SdlApp() {
    renderer_.reset();
    fonts_.reset();
    if (drawing_) engine_.SetRender(std::make_unique<NullRenderBackend>());
    window_.reset();
}

// Sums of 1/60 drift; a hair of slack keeps "--at 1" at frame 60.
bool SdlApp::Reached(float seconds) const { return elapsed_ + 1e-6 >= double(seconds); }

bool SdlApp::Ready() const { return options_.headless || drawing_; }

int SdlApp::Run() {
    if (!Ready()) return 1;
    lastFrameEnd_ = SDL_GetPerformanceCounter();
    int code = options_.headless ? RunHeadless() : RunWindowed();
    if (options_.showFps) std::printf("%s\n", stats_.Summary().c_str());
    return code;
}

void SdlApp::CountFrame() {
    // Every frame's time is kept for the summary: only when asked for, or a long run grows without end.
    if (!options_.showFps) return;
    Uint64 now = SDL_GetPerformanceCounter();
    stats_.Add(double(now - lastFrameEnd_) / double(SDL_GetPerformanceFrequency()));
    lastFrameEnd_ = now;
}

// Top left, over everything, in output pixels.
void SdlApp::DrawFpsReadout() {
    if (!options_.showFps || stats_.Readout().empty()) return;
    DrawList& list = renderer_->list();
    float height = engine_.render().OutputSize().y;
    TextStyle style;
    style.size = std::max(14.0f, height / 40);
    style.align = TextAlign::LEFT;
    style.valign = TextVAlign::TOP;
    style.outlineWidth = style.size / 10;
    style.outlineColor = Color::Black();
    list.SetView({});
    list.Text(stats_.Readout(), {style.size * 0.5f, style.size * 0.3f}, 0, style);
    list.Flush();
}

void SdlApp::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (onEvent) onEvent(e);
        if (e.type == SDL_QUIT) engine_.Quit();
        if (e.type == SDL_KEYDOWN && !e.key.repeat) HandleKey(e.key);
    }
}

void SdlApp::HandleKey(const SDL_KeyboardEvent& key) {
    bool altEnter = key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT);
    if ((key.keysym.sym == SDLK_F11 || altEnter) && window_) window_->ToggleFullscreen();
}

float SdlApp::FrameTime() {
    // A screenshot run ignores the clock, so the picture depends on game time and not on the
    // machine's speed.
    if (!options_.screenshotPath.empty()) return kFixedFrame;
    Uint64 now = SDL_GetPerformanceCounter();
    // The first call has no earlier counter value to subtract, so it also returns 1/60.
    float dt = lastCounter_ ? float(double(now - lastCounter_) / double(SDL_GetPerformanceFrequency())) : kFixedFrame;
    lastCounter_ = now;
    return dt;
}

bool SdlApp::TakeScreenshot() {
    errno = 0;
    bool ok = engine_.render().SaveScreenshot(options_.screenshotPath);
    if (ok) Log::Info("Screenshot " + options_.screenshotPath);
    else
        Log::Error("cornerparty: could not write the screenshot " + options_.screenshotPath + ": " +
                   (errno ? std::strerror(errno) : "the frame could not be read"));
    return ok;
}

int SdlApp::RunWindowed() {
    bool shooting = !options_.screenshotPath.empty();
    while (!engine_.QuitRequested() && !(options_.quitAt && Reached(*options_.quitAt))) {
        PumpEvents();
        float dt = FrameTime();
        engine_.Tick(dt);
        elapsed_ += dt;
        renderer_->Draw(engine_.scene());
        DrawFpsReadout();
        if (shooting && Reached(options_.at)) {
            int code = TakeScreenshot() ? 0 : 1;
            engine_.render().EndFrame();
            return code;
        }
        engine_.render().EndFrame();
        CountFrame();
        fonts_->EndFrame();
    }
    return 0;
}

int SdlApp::RunHeadless() {
    float shotAt = options_.at >= 0 ? options_.at : kDefaultHeadlessSeconds;
    float end = options_.quitAt ? std::max(*options_.quitAt, drawing_ ? shotAt : 0.0f) : shotAt;
    bool shot = false;
    while (!engine_.QuitRequested() && !Reached(end)) {
        engine_.Tick(kFixedFrame);
        elapsed_ += kFixedFrame;
        CountFrame();
        if (drawing_ && !shot && Reached(shotAt)) {
            renderer_->Draw(engine_.scene());
            if (!TakeScreenshot()) return 1;
            shot = true;
        }
    }
    if (!drawing_ || shot) return 0;
    renderer_->Draw(engine_.scene());
    return TakeScreenshot() ? 0 : 1;
}

}  // namespace cp
