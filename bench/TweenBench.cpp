/*
 * Measures one TweenManager update with 100 and with 1000 animated objects, all set up before the
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/StandardEngine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

using namespace cp;

// One frame of tweens: every object pulsing for ever, half of them inside sequences.
static void BM_TweenFrame(benchmark::State& state) {
    StandardEngine engine;
    Scene& scene = engine.scene();
    TweenManager& tweens = scene.tweens();
    for (int i = 0; i < state.range(0); ++i) {
        Object* o = scene.CreateObject("o");
        if (i % 2 == 0) {
            // Endless loops keep the load constant: a single 0.2 s tween would be over after about
            // 12 steps of 1/60 s.
            tweens.Scale(o, 1.1f, 0.2f).SetLoops(-1, LoopType::YOYO);
        } else {
            tweens.NewSequence()
                .Append(tweens.Scale(o, 1.1f, 0.2f))
                .Append(tweens.Rotate(o, 90, 0.2f))
                .SetLoops(-1);
        }
    }
    for (auto _ : state) tweens.Update(1 / 60.0f, 1 / 60.0f);
    // Counts objects, not tweens, so the rates of both sizes compare per object.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);
