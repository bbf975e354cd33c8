#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "match/GameRegistry.h"
#include "platform/engine/StandardEngine.h"
#include "platform/draw/NullRenderBackend.h"
#include "platform/overlay/OverlayRenderer.h"
#include "platform/draw/WorldRenderer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The main scene playing one game with four bots, past its countdown.
struct Match {
    cp::StandardEngine engine;
    explicit Match(cp::GAME_NAME game) {
        std::string dir = "/tmp/cp-bench-data";
        std::filesystem::create_directories(dir);
        engine.OpenStorage(dir);
        cp::CommandLine cl;
        cl.games = {game};
        cl.demo = true;
        cl.players = cp::GameMaster::PLAYER_MODE::ONE_PLAYER;
        cl.bots = 3;
        cp::RegisterScenes(engine, cl);
        engine.LoadScene("Game");
    }
    void Run(float seconds) {
        for (int i = 0; i < int(seconds / kFrame); ++i) engine.Tick(kFrame);
    }
};

// One frame (input, update, physics, tweens, timers) of a game in full play,
// next to Box2D's own share of it: the engine's overhead reads as the ratio.
void GameFrame(benchmark::State& state, cp::GAME_NAME game) {
    Match m(game);
    m.Run(8);
    double solverMs = 0;
    long steps = 0;
    for (auto _ : state) {
        m.engine.Tick(kFrame);
        solverMs += m.engine.scene().physics().LastSolverStepMs();
        ++steps;
    }
    state.counters["box2d_ms"] = steps ? solverMs / steps : 0;
    state.counters["objects"] = double(m.engine.scene().ObjectCount());
    cp::PhysicsWorld::Load load = m.engine.scene().physics().CurrentLoad();
    state.counters["bodies"] = load.bodies;
    state.counters["awake"] = load.awake;
    state.counters["joints"] = load.joints;
    state.counters["contacts"] = load.contacts;
}

// Building one frame's picture (world and overlay) of a game in full play: CPU
// time, and what it hands the backend per frame. The simulation runs untimed.
void GameDraw(benchmark::State& state, cp::GAME_NAME game) {
    Match m(game);
    m.Run(8);
    cp::NullRenderBackend backend;
    cp::WorldRenderer renderer(backend);
    renderer.SetOverlay(cp::OverlayRenderer::Draw);
    for (auto _ : state) {
        state.PauseTiming();
        m.engine.Tick(kFrame);
        state.ResumeTiming();
        renderer.Draw(m.engine.scene());
    }
    double frames = double(state.iterations());
    state.counters["triangles"] = double(backend.triangles) / frames;
    state.counters["draw_calls"] = double(backend.drawCalls) / frames;
    // Fill per frame in whole 1920x1080 screens, and how much of it is textured or blended,
    // over further frames outside the timing.
    constexpr int kFillFrames = 100;  // inside the slack the frame count leaves before a round ends
    backend.measureFill = true;
    for (int i = 0; i < kFillFrames; ++i) {
        m.engine.Tick(kFrame);
        renderer.Draw(m.engine.scene());
    }
    double screen = 1920.0 * 1080.0 * kFillFrames;
    state.counters["fill_screens"] = backend.pixels / screen;
    state.counters["textured_screens"] = backend.texturedPixels / screen;
    state.counters["blended_screens"] = backend.blendedPixels / screen;
    // What a tile rasteriser shades, in screens: blocks covered, and blocks only partly covered.
    double blocksPerScreen = 1920.0 * 1080.0 / 16 * kFillFrames;
    state.counters["shaded_screens"] = (backend.coveredBlocks + backend.partialBlocks) / blocksPerScreen;
    state.counters["partial_screens"] = backend.partialBlocks / blocksPerScreen;
}

// A whole 60 s round, headless, in wall time.
void WholeRound(benchmark::State& state, cp::GAME_NAME game) {
    for (auto _ : state) {
        Match m(game);
        m.Run(70);
    }
}

}  // namespace

// Called from main, once every game has registered itself.
void RegisterGameBenchmarks() {
    for (cp::GAME_NAME g : cp::GameRegistry::Games()) {
        std::string name = cp::GameNameText(g);
        // The frames after the 8 s lead-in stay inside the round, short clocks too.
        const cp::GameInfo* info = cp::GameRegistry::Info(g);
        float clock = info && info->roundClock ? *info->roundClock : 60;
        int frames = std::min(3000, int((clock - 10) / kFrame));
        benchmark::RegisterBenchmark(("GameFrame/" + name).c_str(), GameFrame, g)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(frames);
        benchmark::RegisterBenchmark(("GameDraw/" + name).c_str(), GameDraw, g)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(frames);
        benchmark::RegisterBenchmark(("WholeRound/" + name).c_str(), WholeRound, g)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}
