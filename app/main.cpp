#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/IconExport.h"
#include "app/QuitOnSignal.h"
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

// Headless runs hear nothing and make no sound, but still know each sound's length (emitters live that long).
std::unique_ptr<cp::AudioBackend> HeadlessAudio() {
    auto audio = std::make_unique<cp::RecordingAudioBackend>();
    audio->keepPlayed = false;  // a long run would keep every sound it ever played
    for (const auto& name : cp::SoundBank::Names()) audio->lengths[name] = cp::SoundBank::Seconds(name);
    return audio;
}

// A headless run without a data folder starts from a store of its own, so that
// the player's statistics neither change it nor are changed by it: it replays.
class ScratchData {
public:
    explicit ScratchData(bool wanted) {
        char name[] = "/tmp/cornerparty-run-XXXXXX";
        if (wanted && mkdtemp(name)) dir_ = name;
    }
    ~ScratchData() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;
    const std::string& Dir() const { return dir_; }

private:
    std::string dir_;
};

// A folder asked for by name must be usable; only the default one may fall back to memory.
std::string UnusableDataDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(dir, ec)) return "not a folder";
    if (access(dir.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return "";
}

int Run(cp::CommandLine cl) {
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
    cp::QuitOnSignal::Install();

    if (!cl.dataDir.empty()) {
        if (std::string why = UnusableDataDir(cl.dataDir); !why.empty()) {
            std::fprintf(stderr, "cornerparty: cannot keep data in %s: %s\n", cl.dataDir.c_str(), why.c_str());
            return 2;
        }
    }
    // Declared before the engine, which saves into it while it is torn down.
    ScratchData scratch(cl.headless && cl.dataDir.empty());
    cp::StandardEngine engine;
    if (!cl.seedGiven) cl.seed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    engine.random().Seed(cl.seed);
    std::string dataDir = !cl.dataDir.empty() ? cl.dataDir : scratch.Dir();
    engine.OpenStorage(dataDir.empty() ? cp::Storage::DefaultDataDir() : dataDir);

    cp::SdlApp::Options options;
    options.headless = cl.headless;
    options.screenshotPath = cl.screenshot;
    // Without a picture to take, a headless run ends when the program quits or its time is up.
    options.at = cl.screenshot.empty() ? cl.seconds.value_or(1e7f) : cl.screenshotAt;
    options.quitAt = cl.seconds;
    options.showFps = cl.fps;
    options.windowSize = {float(cl.windowWidth), float(cl.windowHeight)};
    options.sounds = &bank;
    // A chaos run stopped by this bound never ended by itself.
    if (cl.chaos > 0) options.quitAt = std::max(cl.seconds.value_or(0.0f), cl.chaos + cp::ChaosMonkey::kMostFinishSeconds);

    cp::ChaosMonkey::Run chaos;
    chaos.seconds = cl.chaos;
    chaos.seed = cl.seed;
    cp::SoakRunner::Run soak;
    cp::RegisterScenes(engine, cl, cl.chaos > 0 ? &chaos : nullptr, cl.soak > 0 ? &soak : nullptr);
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
    if (cl.chaos > 0 && !engine.QuitRequested()) {
        chaos.failure = "the run did not end";
        cp::ChaosMonkey::PrintSummary(chaos);
        return 1;
    }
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
