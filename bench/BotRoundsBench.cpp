#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BotMatch.h"
#include "match/GameMaster.h"
#include "match/GameRegistry.h"
#include "platform/base/Handle.h"
#include "platform/engine/StandardEngine.h"
#include "platform/core/Scene.h"

// What difficulty does to every game: 20 seeds of all-bot rounds per
// level (the first game of a cup), the round's length in game time (from the
// game's creation to its report) and the seats' scores. The figures are the counters; the time is
// only what the rounds cost.
namespace {

using GM = cp::GameMaster;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSeeds = 20;
constexpr float kGiveUp = 600;

struct Round {
    double seconds = -1;
    cp::PlayerScoreList scores;
};

Round PlayOne(cp::GAME_NAME game, GM::DIFFICULTY_LEVEL level, uint64_t seed) {
    cp::StandardEngine engine;
    // A cup plays the chosen level; a flash match may redraw it for games whose bots draw their own.
    StartBotMatch(engine, game, level, seed);
    engine.Tick(kFrame);
    Round round;
    bool reported = false;
    cp::Alive listener;
    GM::Instance->onRoundReported.Add(listener, [&](const cp::PlayerScoreList& scores, const GM::ReportingGame&) {
        round.scores = scores;
        reported = true;
    });
    double createdAt = -1;
    for (int i = 0; i < int(kGiveUp / kFrame) && !reported; ++i) {
        engine.Tick(kFrame);
        if (createdAt < 0 && GM::Instance->activeGameTrans) createdAt = engine.scene().clock().time;
    }
    if (reported) round.seconds = engine.scene().clock().time - createdAt;
    return round;
}

void BotRounds(benchmark::State& state, cp::GAME_NAME game, GM::DIFFICULTY_LEVEL level) {
    double longest = 0, shortest = 1e9, lengthSum = 0, scoreSum = 0, best = 0, missing = 0;
    double seatSum[4] = {};
    for (auto _ : state) {
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            Round r = PlayOne(game, level, seed);
            if (r.seconds < 0) {
                ++missing;
                continue;
            }
            longest = std::max(longest, r.seconds);
            shortest = std::min(shortest, r.seconds);
            lengthSum += r.seconds;
            for (cp::PLAYER p : cp::kAllPlayers) {
                scoreSum += r.scores.Get(p);
                seatSum[size_t(p)] += r.scores.Get(p);
                best = std::max(best, double(r.scores.Get(p)));
            }
        }
    }
    double rounds = kSeeds - missing;
    state.counters["round_s_mean"] = rounds ? lengthSum / rounds : 0;
    state.counters["round_s_min"] = rounds ? shortest : 0;
    state.counters["round_s_max"] = longest;
    state.counters["seat_score_mean"] = rounds ? scoreSum / (4 * rounds) : 0;
    state.counters["seat_score_max"] = best;
    state.counters["unreported"] = missing;
    const char* seats[] = {"blue", "red", "yellow", "green"};
    for (size_t s = 0; s < 4; ++s) state.counters[seats[s]] = rounds ? seatSum[s] / rounds : 0;
}

}  // namespace

// Called from main, once every game has registered itself.
void RegisterBotRoundBenchmarks() {
    const std::pair<GM::DIFFICULTY_LEVEL, const char*> levels[] = {
        {GM::DIFFICULTY_LEVEL::EASY, "EASY"}, {GM::DIFFICULTY_LEVEL::MEDIUM, "MEDIUM"}, {GM::DIFFICULTY_LEVEL::HARD, "HARD"}};
    for (cp::GAME_NAME g : cp::GameRegistry::Games()) {
        for (auto [level, name] : levels)
            benchmark::RegisterBenchmark(("BotRounds/" + std::string(cp::GameNameText(g)) + "/" + name).c_str(), BotRounds,
                                         g, level)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    }
}
