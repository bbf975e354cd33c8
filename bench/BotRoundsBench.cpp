#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "match/GameMaster.h"
#include "match/GameRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/engine/StandardEngine.h"

namespace {

using namespace cp;
using DL = GameMaster::DIFFICULTY_LEVEL;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSeeds = 20;
constexpr float kLongest = 300;

// One round of four bots of a level through the driver, from the given seed:
// the scores it reports and the game time from the game's creation to the report.
struct BotRound {
    StandardEngine engine;
    PlayerScoreList scores;
    float seconds = 0;  // 0 if it never reported

    BotRound(GAME_NAME game, DL level, uint64_t seed) {
        std::string dir = "/tmp/cp-bench-data";
        std::filesystem::create_directories(dir);
        engine.OpenStorage(dir);
        engine.random().Seed(seed);
        CommandLine cl;
        cl.games = {game};
        cl.demo = true;
        cl.mode = GameMaster::GAME_MODE::TOURNAMENT;  // the level stays as set
        cl.difficulty = level;
        RegisterScenes(engine, cl);
        engine.LoadScene("Game");
        Object* listener = engine.scene().CreateObject("BotRoundListener");
        Component& owner = *listener->AddComponent<Component>();
        bool reported = false;
        for (int i = 0; i < 600 && !GameMaster::Instance; ++i) engine.Tick(kFrame);
        if (!GameMaster::Instance) return;
        GameMaster::Instance->onRoundReported.Add(owner, [&](const PlayerScoreList& s, bool) {
            scores = s;
            reported = true;
        });
        int frames = 0;
        for (; frames < 600 && !GameMaster::Instance->activeGameTrans; ++frames) engine.Tick(kFrame);
        int created = frames;
        for (; frames < int(kLongest * 60) && !reported; ++frames) engine.Tick(kFrame);
        if (reported) seconds = float(frames - created) * kFrame;
    }
};

// Scores per seat and round lengths over 20 seeds of all-bot rounds at one level.
void BotRounds(benchmark::State& state, GAME_NAME game) {
    DL level = DL(state.range(0));
    for (auto _ : state) {
        float total = 0, longest = 0, shortest = 1e9f;
        double points[4] = {};
        int finished = 0;
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            BotRound round(game, level, seed);
            if (round.seconds == 0) continue;
            ++finished;
            total += round.seconds;
            longest = std::max(longest, round.seconds);
            shortest = std::min(shortest, round.seconds);
            for (PLAYER p : kAllPlayers) points[size_t(p)] += round.scores.Get(p);
        }
        state.counters["unreported"] = kSeeds - finished;
        state.counters["round_mean_s"] = finished ? total / float(finished) : 0;
        state.counters["round_min_s"] = finished ? shortest : 0;
        state.counters["round_max_s"] = longest;
        const char* seats[] = {"blue", "red", "yellow", "green"};
        double all = 0;
        for (size_t s = 0; s < 4; ++s) {
            state.counters[seats[s]] = finished ? points[s] / finished : 0;
            all += points[s];
        }
        state.counters["per_seat"] = finished ? all / finished / 4 : 0;
    }
}

}  // namespace

// Called from main, once every game has registered itself.
void RegisterBotRoundBenchmarks() {
    for (GAME_NAME g : GameRegistry::Games())
        benchmark::RegisterBenchmark(("BotRounds/" + std::string(GameNameText(g))).c_str(), BotRounds, g)
            ->Arg(int(DL::EASY))
            ->Arg(int(DL::MEDIUM))
            ->Arg(int(DL::HARD))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
}
