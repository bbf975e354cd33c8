#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "BotMatch.h"
#include "DrawnFrames.h"
#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "games/catjump/CatJumpGameMaster.h"
#include "match/GameMaster.h"
#include "platform/engine/StandardEngine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace {

using namespace cp;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;

// The main scene with cat jump just created by the driver, four bots in the seats.
struct CatJumpMatch {
    StandardEngine engine;
    CatJumpGameMaster* game = nullptr;

    CatJumpMatch() {
        std::string dir = "/tmp/cp-bench-data";
        std::filesystem::create_directories(dir);
        engine.OpenStorage(dir);
        CommandLine cl;
        cl.games = {GAME_NAME::CAT_JUMP};
        cl.demo = true;
        cl.mode = GameMaster::GAME_MODE::TOURNAMENT;
        cl.difficulty = GameMaster::DIFFICULTY_LEVEL::HARD;
        RegisterScenes(engine, cl);
        engine.LoadScene("Game");
        for (int i = 0; i < 600 && !game; ++i) {
            engine.Tick(kFrame);
            game = ActiveGame<CatJumpGameMaster>();
        }
    }
};

// The 300 platforms made at once, as the round's preparation makes them.
void CatJumpCreatePlatforms(benchmark::State& state) {
    CatJumpMatch m;
    if (!m.game) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        m.game->CreatePlatforms();
        state.PauseTiming();
        m.engine.Tick(kFrame);  // the previous ones go at the frame's end
        state.ResumeTiming();
    }
    state.counters["platforms"] = double(m.game->platforms.size());
}

// The frames from the game's creation to the first seconds of play: the one
// that prepares the round (and makes the platforms) must not stand out.
void CatJumpFirstFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        CatJumpMatch m;
        state.ResumeTiming();
        double longest = 0, total = 0;
        int frames = 0;
        for (; frames < 300; ++frames) {
            auto began = Clock::now();
            m.engine.Tick(kFrame);
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
            longest = std::max(longest, ms);
            total += ms;
        }
        state.counters["longest_frame_ms"] = longest;
        state.counters["mean_frame_ms"] = total / frames;
        state.counters["create_platforms_ms"] = m.game ? m.game->platformsCreateMs : 0;
    }
}

// A frame of play with its picture built, 300 platforms in the tree.
void CatJumpFrameDrawn(benchmark::State& state) {
    CatJumpMatch m;
    if (!m.game) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int i = 0; i < 60 * 8; ++i) m.engine.Tick(kFrame);
    TimeDrawnFrames(state, m.engine, kFrame);
}

}  // namespace

BENCHMARK(CatJumpCreatePlatforms)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(CatJumpFirstFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CatJumpFrameDrawn)->Unit(benchmark::kMicrosecond)->Iterations(2000);
