// How the ball and target games play with bots in every seat, over 20 seeds
// at each difficulty: points per round (goals, or knives stuck), shots per
// round, the game time from loading to the report, the longest time any ball lay
// still in play, and the wall time of a whole round.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "games/common/PartyGameMaster.h"
#include "match/GameMaster.h"
#include "match/GameRegistry.h"
#include "platform/base/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/engine/StandardEngine.h"
#include "tests/StillBallWatch.h"

namespace {

using GM = cp::GameMaster;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSeeds = 20;

struct Round {
    int points = 0;
    int shots = 0;
    double gameSeconds = 0;
    double longestStill = 0;
    double wallSeconds = 0;
};

// One all-bot round through the main scene, as a cup game so the chosen level holds.
Round PlayRound(cp::GAME_NAME game, GM::DIFFICULTY_LEVEL level, uint64_t seed) {
    std::string dir = "/tmp/cp-bench-data";
    std::filesystem::create_directories(dir);
    cp::StandardEngine engine;
    engine.OpenStorage(dir);
    engine.random().Seed(seed);
    cp::CommandLine cl;
    cl.games = {game};
    cl.demo = true;
    cl.mode = GM::GAME_MODE::TOURNAMENT;
    cl.players = GM::PLAYER_MODE::FOUR_PLAYER;
    cl.difficulty = level;
    cp::RegisterScenes(engine, cl);
    Round r;
    // The bots' lines are counted, not printed.
    cp::Log::Sink was = cp::Log::SetSink([&](cp::Log::Level, const std::string& line) {
        constexpr std::string_view shot = "=> Shoot...";
        r.shots += line.ends_with(shot) ? 1 : 0;
    });
    auto began = std::chrono::steady_clock::now();
    engine.LoadScene("Game");
    bool reported = false;
    cp::Alive listener;
    GM::Instance->onRoundReported.Add(listener, [&](const cp::PlayerScoreList& scores, const GM::ReportingGame&) {
        for (cp::PLAYER p : cp::kAllPlayers) r.points += scores.Get(p);
        reported = true;
        r.gameSeconds = engine.scene().clock().time;
    });
    StillBallWatch watch;
    for (int i = 0; i < int(240 / kFrame) && !reported; ++i) {
        engine.Tick(kFrame);
        cp::Object* active = GM::Instance->activeGameTrans.Get();
        auto* round = active ? active->GetComponent<cp::PartyGameMaster>() : nullptr;
        cp::Object* ball = engine.scene().Find("Ball");
        watch.Sample(ball ? std::optional(ball->Position()) : std::nullopt, engine.scene().clock().time,
                     round && round->IsPlaying());
    }
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    r.longestStill = watch.Longest();
    cp::Log::SetSink(was);
    return r;
}

// A pair's goal counts for both of its seats when all four play.
int PointsPerGoal(cp::GAME_NAME game) { return game == cp::GAME_NAME::KNIFE_SHOOTER ? 1 : 2; }

void Figures(benchmark::State& state, cp::GAME_NAME game, GM::DIFFICULTY_LEVEL level) {
    for (auto _ : state) {
        int points = 0, shots = 0;
        double still = 0, wall = 0, length = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Round r = PlayRound(game, level, uint64_t(seed));
            points += r.points;
            shots += r.shots;
            length += r.gameSeconds;
            still = std::max(still, r.longestStill);
            wall = std::max(wall, r.wallSeconds);
        }
        state.counters["per_round"] = double(points) / PointsPerGoal(game) / kSeeds;
        state.counters["shots_per_round"] = double(shots) / kSeeds;
        state.counters["reported_after_s"] = length / kSeeds;
        state.counters["longest_still_s"] = still;
        state.counters["slowest_round_s"] = wall;
    }
}

const bool registered = [] {
    const cp::GAME_NAME games[] = {cp::GAME_NAME::SOCCER, cp::GAME_NAME::ODDY_SOCCER, cp::GAME_NAME::PINBAL,
                                   cp::GAME_NAME::KNIFE_SHOOTER};
    const std::pair<GM::DIFFICULTY_LEVEL, const char*> levels[] = {
        {GM::DIFFICULTY_LEVEL::EASY, "EASY"}, {GM::DIFFICULTY_LEVEL::MEDIUM, "MEDIUM"}, {GM::DIFFICULTY_LEVEL::HARD, "HARD"}};
    for (cp::GAME_NAME g : games)
        for (auto [level, name] : levels)
            benchmark::RegisterBenchmark(
                ("Figures/" + std::string(cp::GameNameText(g)) + "/" + name).c_str(),
                [g, level](benchmark::State& s) {
                    if (cp::GameRegistry::Info(g)) Figures(s, g, level);
                    else s.SkipWithError("not registered");
                })
                ->Unit(benchmark::kSecond)
                ->Iterations(1);
    return true;
}();

}  // namespace
