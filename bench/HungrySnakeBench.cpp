// How hungry snake's bots fare by level over 20 seeds: food eaten and deaths
// per seat and round, with every seat at one level and with the levels side
// by side in one round (each level taking each seat in turn).
#include <benchmark/benchmark.h>

#include <array>

#include "BotMatch.h"
#include "games/hungrysnake/HungrySnakeGameMaster.h"
#include "games/hungrysnake/Snake.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace {

using namespace cp;
using DL = GameMaster::DIFFICULTY_LEVEL;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSeeds = 20;

// Sums indexed by level, 0 easy to 2 hard. seatRounds is the divisor for food and deaths: a round
// with all four seats at one level adds 4 to that slot.
struct Tally {
    std::array<double, 3> food{}, deaths{}, seatRounds{};
    double leftOver = 0, rounds = 0;
};

HungrySnakeGameMaster* Game() { return ActiveGame<HungrySnakeGameMaster>(); }

// One round with each seat's bot at its level; adds each seat's food and deaths under its level.
void PlayRound(const std::array<DL, 4>& levels, uint64_t seed, Tally& tally) {
    StandardEngine engine;
    // Every seat starts at levels[0]; the loop below gives each its own level once play has begun.
    StartBotMatch(engine, GAME_NAME::HUNGRY_SNAKE, levels[0], seed);
    bool reported = false, leveled = false;
    Alive listener;
    auto onReport = [&](const PlayerScoreList& scores, const GameMaster::ReportingGame&) {
        HungrySnakeGameMaster* game = Game();
        for (PLAYER p : kAllPlayers) {
            size_t l = size_t(levels[size_t(p)]);
            tally.food[l] += scores.Get(p);
            tally.seatRounds[l] += 1;
            // Food and seatRounds need only the reported scores, while deaths are read from the
            // live game and are left out when it is gone.
            if (!game) continue;
            for (auto& dead : game->diedPlayers) tally.deaths[l] += dead && dead->playerID == p ? 1 : 0;
        }
        reported = true;
        tally.rounds += 1;
        if (game)
            for (Object* o : game->object().Children()) tally.leftOver += o->name == "Food" ? 1 : 0;
    };
    // Instance is used unchecked, so StartBotMatch must have set it by now.
    GameMaster::Instance->onRoundReported.Add(listener, onReport);
    // Stops after about 14400 frames, 240 simulated seconds. A round that has not reported by then
    // adds nothing to the tally, so it lowers no average.
    for (int i = 0; i < int(240 / kFrame) && !reported; ++i) {
        engine.Tick(kFrame);
        HungrySnakeGameMaster* game = Game();
        if (leveled || !game || !game->IsPlaying()) continue;
        // Done once, after the first tick that finds the game playing.
        for (PLAYER p : kAllPlayers) game->SetBotLevel(p, levels[size_t(p)]);
        leveled = true;
    }
}

void Report(benchmark::State& state, const Tally& t) {
    state.counters["food_left"] = t.rounds ? t.leftOver / t.rounds : 0;
    const char* names[] = {"easy", "medium", "hard"};
    for (size_t l = 0; l < 3; ++l) {
        // A level no seat played gets no counters, which also avoids dividing by zero.
        if (!t.seatRounds[l]) continue;
        state.counters[std::string(names[l]) + "_food"] = t.food[l] / t.seatRounds[l];
        state.counters[std::string(names[l]) + "_deaths"] = t.deaths[l] / t.seatRounds[l];
    }
}

void SnakeBotsAllAtOneLevel(benchmark::State& state) {
    DL level = DL(state.range(0));
    Tally t;
    for (auto _ : state)
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) PlayRound({level, level, level, level}, seed, t);
    Report(state, t);
}

void SnakeBotsHeadToHead(benchmark::State& state) {
    constexpr std::array<DL, 4> lineUp{DL::EASY, DL::MEDIUM, DL::HARD, DL::MEDIUM};
    Tally t;
    for (auto _ : state)
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            std::array<DL, 4> levels;
            // Rotates the line-up by the seed: seed 1 gives medium, hard, medium, easy for seats 0
            // to 3. Over 20 seeds each seat plays easy 5 times, medium 10 and hard 5; kSeeds must
            // stay a multiple of 4 to keep that balance.
            for (size_t s = 0; s < 4; ++s) levels[s] = lineUp[(s + seed) % 4];
            PlayRound(levels, seed, t);
        }
    Report(state, t);
}

}  // namespace

BENCHMARK(SnakeBotsAllAtOneLevel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SnakeBotsHeadToHead)->Unit(benchmark::kMillisecond)->Iterations(1);
