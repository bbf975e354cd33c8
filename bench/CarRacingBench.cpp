/*
 * Plays whole car races between four bots at one difficulty and reports how long they last and how
 * many laps each seat drives. BotRace does its work in the constructor: it loads the scene, ticks
 * until the race runs, then ticks until it stops. BotRaces repeats that for each seed and averages
 * the races that finished. The reported seconds are simulated frames times kFrame, not wall time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "games/carracing/CarRacingGameMaster.h"
#include "match/GameMaster.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/engine/StandardEngine.h"

namespace {

using namespace cp;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = CarRacingGameMaster::GameState;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSeeds = 20;

// One race of four bots of a level through the driver, from the given seed.
struct BotRace {
    StandardEngine engine;
    CarRacingGameMaster* game = nullptr;
    float seconds = 0;  // from the green light to the flag; 0 if it never came

    BotRace(DL level, uint64_t seed) {
        std::string dir = "/tmp/cp-bench-data";
        std::filesystem::create_directories(dir);
        engine.OpenStorage(dir);
        // Seeded before the scenes are registered and loaded, so draws made while the scene is
        // built already follow the seed.
        engine.random().Seed(seed);
        CommandLine cl;
        cl.games = {GAME_NAME::RACING_CAR};
        cl.demo = true;
        cl.mode = GameMaster::GAME_MODE::TOURNAMENT;  // the level stays as set
        cl.difficulty = level;
        RegisterScenes(engine, cl);
        engine.LoadScene("Game");
        // Waits up to 600 frames, 10 simulated seconds, looking the game up again after each tick.
        for (int i = 0; i < 600 && !(game && game->IsPlaying()); ++i) {
            engine.Tick(kFrame);
            Object* instance = GameMaster::Instance ? GameMaster::Instance->activeGameTrans.Get() : nullptr;
            game = instance ? instance->GetComponent<CarRacingGameMaster>() : nullptr;
        }
        if (!game) return;
        int frames = 0;
        for (; frames < 60 * 300 && game->IsPlaying(); ++frames) engine.Tick(kFrame);
        // Hitting the 18000-frame cap, 300 simulated seconds, leaves seconds at 0; a race over
        // after 5400 frames gives 90.
        if (game->gameState == GS::END_ROUND) seconds = float(frames) * kFrame;
    }
};

// Race lengths and laps per seat over 20 seeds of all-bot races at one level.
void BotRaces(benchmark::State& state) {
    DL level = DL(state.range(0));
    for (auto _ : state) {
        float total = 0, longest = 0, shortest = 1e9f;
        double laps[4] = {};
        int unfinished = 0;
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            BotRace race(level, seed);
            if (race.seconds == 0) {
                // Skipped before the sums, or its 0 would become the shortest time.
                ++unfinished;
                continue;
            }
            total += race.seconds;
            longest = std::max(longest, race.seconds);
            shortest = std::min(shortest, race.seconds);
            for (PLAYER p : kAllPlayers) laps[size_t(p)] += race.game->playerScoreList.Get(p);
        }
        int finished = kSeeds - unfinished;
        state.counters["unfinished"] = unfinished;
        state.counters["race_mean_s"] = finished ? total / float(finished) : 0;
        state.counters["race_min_s"] = finished ? shortest : 0;
        state.counters["race_max_s"] = longest;
        // In the order of PLAYER's values, which index laps.
        const char* seats[] = {"laps_blue", "laps_red", "laps_yellow", "laps_green"};
        for (size_t s = 0; s < 4; ++s) state.counters[seats[s]] = finished ? laps[s] / finished : 0;
    }
}

}  // namespace

BENCHMARK(BotRaces)->Arg(int(DL::EASY))->Arg(int(DL::MEDIUM))->Arg(int(DL::HARD))->Unit(benchmark::kMillisecond)->Iterations(1);
