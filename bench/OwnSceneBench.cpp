#include <benchmark/benchmark.h>

#include <string>

#include "games/pool/PoolGameMaster.h"
#include "games/scenekit/OwnSceneMaster.h"
#include "games/scenekit/OwnSceneRegistry.h"
#include "platform/engine/StandardEngine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A game's own scene on its own, headless, as the program builds it.
struct OwnScene {
    cp::StandardEngine engine;
    OwnScene(const std::string& name, bool demo) {
        cp::OwnSceneOptions options;
        options.demo = demo;
        options.loadScene = [this](const std::string&) { left = true; };
        const cp::OwnSceneInfo* info = cp::OwnSceneRegistry::Find(name);
        engine.RegisterScene(name, [info, options](cp::Scene& s) { info->build(s, options); });
        engine.LoadScene(name);
    }
    void Run(float seconds) {
        for (int i = 0; i < int(seconds / kFrame); ++i) engine.Tick(kFrame);
    }
    bool left = false;
};

// A frame of pool with all sixteen balls rolling: every half second each
// ball is sent off again at 6 to 14 units a second (outside the timing).
void PoolRolling(benchmark::State& state) {
    OwnScene s("Pool8BallGame", false);
    s.Run(0.5f);
    cp::PoolGameMaster* game = cp::PoolGameMaster::Instance;
    game->play2PButton->onClick();
    s.Run(2.5f);
    cp::Random& rnd = s.engine.random();
    long frame = 0, steps = 0;
    double solverMs = 0;
    int rolling = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) {
            state.PauseTiming();
            for (auto& ball : game->poolBalls) {
                if (ball->state == cp::PoolBall::PlayState::STOP) {  // back from the pocket, somewhere on the cloth
                    ball->BackInPlay();
                    ball->object().SetLocalScale(1.0f);
                    ball->rb->SetPosition({rnd.Range(-5.5f, 5.5f), rnd.Range(-2.5f, 2.5f)});
                }
                ball->rb->SetVelocity(cp::Vec2::FromAngle(rnd.Range(0.0f, 360.0f)) * rnd.Range(6.0f, 14.0f));
            }
            state.ResumeTiming();
        }
        s.engine.Tick(kFrame);
        solverMs += s.engine.scene().physics().LastSolverStepMs();
        ++steps;
    }
    for (auto& ball : game->poolBalls) rolling += ball->IsStopped() ? 0 : 1;
    state.counters["box2d_ms"] = steps ? solverMs / steps : 0;
    state.counters["rolling_at_end"] = rolling;
}
BENCHMARK(PoolRolling)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// A frame of the sea battle in play, the computer aiming and firing for both sides.
void SeaBattleFrame(benchmark::State& state) {
    OwnScene s("SeaBattleGame", true);
    s.Run(40);
    for (auto _ : state) s.engine.Tick(kFrame);
}
BENCHMARK(SeaBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// One whole game by its demo, from the home menu to the way home, in wall time.
void WholeDemoGame(benchmark::State& state, std::string name) {
    for (auto _ : state) {
        OwnScene s(name, true);
        int frames = 0;
        while (!s.left && frames++ < 60 * 4000) s.engine.Tick(kFrame);
        state.counters["game_seconds"] = frames * kFrame;
    }
}
BENCHMARK_CAPTURE(WholeDemoGame, Pool8BallGame, std::string("Pool8BallGame"))->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WholeDemoGame, SeaBattleGame, std::string("SeaBattleGame"))->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
