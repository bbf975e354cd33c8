#include <benchmark/benchmark.h>

#include <filesystem>

#include "BotMatch.h"
#include "DrawnFrames.h"
#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "games/tankcore/TankArenaMaster.h"
#include "match/GameMaster.h"
#include "platform/engine/StandardEngine.h"
#include "platform/core/Scene.h"

namespace {

using namespace cp;

constexpr float kFrame = 1.0f / 60.0f;
// Frames timed per run: all of them inside the 60 s round, after the first shots.
constexpr int kPlayFrames = 2400;

// The main scene playing a tank game in one arena with four bots, a few seconds into the round.
struct TankMatch {
    StandardEngine engine;
    TankArenaMaster* game = nullptr;

    TankMatch(GAME_NAME name, int arena) {
        std::string dir = "/tmp/cp-bench-data";
        std::filesystem::create_directories(dir);
        engine.OpenStorage(dir);
        engine.random().Seed(uint64_t(arena) + 1);
        CommandLine cl;
        cl.games = {name};
        cl.demo = true;
        cl.difficulty = GameMaster::DIFFICULTY_LEVEL::HARD;
        RegisterScenes(engine, cl);
        engine.LoadScene("Game");
        for (int i = 0; i < 600 && !game; ++i) {
            engine.Tick(kFrame);
            game = ActiveGame<TankArenaMaster>();
        }
        if (!game) return;
        // Before the game's first frame, as a tap on the arena's button would.
        game->HandleMapSelectButtonClick(arena);
        for (int i = 0; i < 600 && game->gameState != TankArenaMaster::GameState::PLAYING; ++i) engine.Tick(kFrame);
        for (int i = 0; i < 180; ++i) engine.Tick(kFrame);
    }
};

// One frame of play: input, bots, motion, physics, contacts, tweens, timers.
void TankFrame(benchmark::State& state, GAME_NAME name) {
    TankMatch m(name, int(state.range(0)));
    if (!m.game) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) m.engine.Tick(kFrame);
    state.counters["objects"] = double(m.engine.scene().ObjectCount());
    state.counters["playing"] = m.game->gameState == TankArenaMaster::GameState::PLAYING;
}

// The same frame with its picture built: world and overlay into draw lists.
void TankFrameDrawn(benchmark::State& state, GAME_NAME name) {
    TankMatch m(name, int(state.range(0)));
    if (!m.game) {
        state.SkipWithError("the game did not start");
        return;
    }
    TimeDrawnFrames(state, m.engine, kFrame);
    state.counters["playing"] = m.game->gameState == TankArenaMaster::GameState::PLAYING;
}

}  // namespace

BENCHMARK_CAPTURE(TankFrame, MINI_TANK, cp::GAME_NAME::MINI_TANK)
    ->ArgName("arena")->DenseRange(0, 3)->Iterations(kPlayFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TankFrame, BOUNCY_TANK, cp::GAME_NAME::BOUNCY_TANK)
    ->ArgName("arena")->DenseRange(0, 3)->Iterations(kPlayFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TankFrameDrawn, MINI_TANK, cp::GAME_NAME::MINI_TANK)
    ->ArgName("arena")->DenseRange(0, 3)->Iterations(kPlayFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TankFrameDrawn, BOUNCY_TANK, cp::GAME_NAME::BOUNCY_TANK)
    ->ArgName("arena")->DenseRange(0, 3)->Iterations(kPlayFrames)->Unit(benchmark::kMicrosecond);
