#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "games/hockey4/Hockey4GameMaster.h"
#include "games/pong/PongGameMaster.h"
#include "platform/engine/StandardEngine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr size_t kBusyTable = 12;  // about as many balls as a pong round ever launches

// The main scene with one table game and four bots, some seconds into play,
// with its clock stopped so every measured frame is a frame of play.
struct TableMatch {
    cp::StandardEngine engine;
    explicit TableMatch(cp::GAME_NAME game) {
        std::filesystem::create_directories("/tmp/cp-bench-data");
        engine.OpenStorage("/tmp/cp-bench-data");
        cp::CommandLine cl;
        cl.games = {game};
        cl.demo = true;
        cp::RegisterScenes(engine, cl);
        engine.LoadScene("Game");
        for (int i = 0; i < int(8 / kFrame); ++i) engine.Tick(kFrame);
    }
};

size_t BallsInPlay(const cp::PongGameMaster& game) {
    size_t n = 0;
    for (auto& ball : game.ballList) n += ball ? 1 : 0;
    return n;
}

// The heaviest pong frame there is: a dozen balls at once. Balls that fall
// into a goal are replaced, and no side ever closes.
void PongFrameBusyTable(benchmark::State& state) {
    TableMatch m(cp::GAME_NAME::PONG);
    cp::PongGameMaster* game = cp::PongGameMaster::Instance;
    if (!game || game->gameState != cp::PongGameMaster::GameState::PLAYING) return state.SkipWithError("not in play");
    game->roundTimer = 1e6f;
    for (auto _ : state) {
        for (cp::PLAYER p : cp::kAllPlayers) game->playerScoreList[p] = 1000;
        while (BallsInPlay(*game) < kBusyTable) game->CreateBall();
        m.engine.Tick(kFrame);
    }
    state.counters["balls"] = double(BallsInPlay(*game));
}

// Four bots chasing the puck, goals and serves included.
void Hockey4FrameInPlay(benchmark::State& state) {
    TableMatch m(cp::GAME_NAME::HOCKEY_4);
    cp::Hockey4GameMaster* game = cp::Hockey4GameMaster::Instance;
    if (!game || game->gameState != cp::Hockey4GameMaster::GameState::PLAYING)
        return state.SkipWithError("not in play");
    for (auto _ : state) {
        game->roundTimer = 1e6f;
        m.engine.Tick(kFrame);
    }
}

}  // namespace

BENCHMARK(PongFrameBusyTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(Hockey4FrameInPlay)->Unit(benchmark::kMicrosecond);
