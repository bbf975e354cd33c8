#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/IconExport.h"
#include "app/PadCursorPainter.h"
#include "app/Scenes.h"
#include "app/SoundExport.h"
#include "platform/engine/StandardEngine.h"
#include "platform/input/InputRouter.h"
#include "platform/overlay/OverlayRenderer.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SoundBank.h"
#include "platform/store/Storage.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlDeviceServices.h"
#include "platform/sdl/SdlInputBackend.h"
#include "platform/sdl/SdlWindow.h"

namespace {

// Helpers making sounds while the game starts: a few, so the renderer and the first frame keep a core.
constexpr unsigned kSoundHelpers = 2;

// Headless runs hear nothing and make no sound, but still know each sound's length (emitters live that long).
std::unique_ptr<cp::AudioBackend> HeadlessAudio() {
    auto audio = std::make_unique<cp::RecordingAudioBackend>();
    for (const auto& name : cp::SoundBank::Names()) audio->lengths[name] = cp::SoundBank::Seconds(name);
    return audio;
}

// A folder asked for by name must be usable; only the default one may fall back to memory.
std::string UnusableDataDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(dir, ec)) return "not a folder";
    if (access(dir.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return "";
}

int Run(const cp::CommandLine& cl) {
    if (!cl.exportIcon.empty()) {
        errno = 0;
        if (cp::ExportIcon(cl.exportIcon, 256)) return 0;
        std::fprintf(stderr, "cornerparty: could not write the icon %s: %s\n", cl.exportIcon.c_str(),
                     errno ? std::strerror(errno) : "unknown error");
        return 1;
    }
    cp::SoundBank bank;
    if (!cl.exportSoundsDir.empty()) {
        bank.MakeAllInBackground(std::max(1u, std::thread::hardware_concurrency()));
        return cp::ExportSounds(bank, cl.exportSoundsDir) == 0 ? 0 : 1;
    }
    if (!cl.headless) bank.MakeAllInBackground(kSoundHelpers);

    if (!cl.dataDir.empty()) {
        if (std::string why = UnusableDataDir(cl.dataDir); !why.empty()) {
            std::fprintf(stderr, "cornerparty: cannot keep data in %s: %s\n", cl.dataDir.c_str(), why.c_str());
            return 2;
        }
    }
    cp::StandardEngine engine;
    uint64_t seed = cl.seedGiven ? cl.seed : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    engine.random().Seed(seed);
    engine.OpenStorage(cl.dataDir.empty() ? cp::Storage::DefaultDataDir() : cl.dataDir);

    cp::SdlApp::Options options;
    options.headless = cl.headless;
    options.screenshotPath = cl.screenshot;
    // Without a picture to take, a headless run ends when the program quits or its time is up.
    options.at = cl.screenshot.empty() ? cl.seconds.value_or(1e7f) : cl.screenshotAt;
    options.quitAt = cl.seconds;
    options.showFps = cl.fps;
    options.windowSize = {float(cl.windowWidth), float(cl.windowHeight)};
    options.sounds = &bank;

    cp::ChaosMonkey::Run chaos;
    chaos.seconds = cl.chaos;
    cp::SoakRunner::Run soak;
    cp::RegisterScenes(engine, cl, cl.chaos > 0 ? &chaos : nullptr, cl.soak > 0 ? &soak : nullptr);
    cp::RegisterDemoScene(engine);
    bool straightIn = !cl.games.empty() || cl.soak > 0 || cl.chaos > 0;
    std::string first = !cl.scene.empty() ? cl.scene : straightIn ? "Game" : "Loading";
    if (!engine.HasScene(first)) {
        std::fprintf(stderr, "cornerparty: unknown scene %s\n", first.c_str());
        return 2;
    }

    cp::SdlApp app(engine, options);
    if (!cl.headless && (!app.window() || !app.window()->Ok())) {
        std::fprintf(stderr, "cornerparty: no display to open a window on (try --headless)\n");
        return 1;
    }
    if (cl.headless) {
        engine.SetAudio(HeadlessAudio());
    } else {
        auto input = std::make_unique<cp::SdlInputBackend>();
        auto* feed = input.get();
        engine.SetInput(std::move(input));
        engine.SetDevice(std::make_unique<cp::SdlDeviceServices>(engine.inputRouter().gamepads()));
        app.onEvent = [feed](const SDL_Event& e) { feed->Feed(e); };
    }
    app.renderer().SetOverlay([&engine](cp::Scene& scene, cp::DrawList& list, const cp::Viewport& viewport) {
        cp::OverlayRenderer::Draw(scene, list, viewport);
        cp::DrawPadCursors(engine.inputRouter(), list, viewport);
    });
    engine.LoadScene(first);
    int code = app.Run();
    return code != 0 ? code : engine.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = cp::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::fprintf(stderr, "cornerparty: %s (--help lists the options)\n", error.c_str());
        return 2;
    }
    if (cl->help) {
        std::fputs(cp::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    return Run(*cl);
}
