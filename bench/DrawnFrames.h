#pragma once
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/draw/NullRenderBackend.h"
#include "platform/draw/WorldRenderer.h"
#include "platform/overlay/OverlayRenderer.h"

// Times whole frames with their picture built (world and overlay, on a backend
// that only counts), and reports the triangles each frame drew.
inline void TimeDrawnFrames(benchmark::State& state, cp::Engine& engine, float frame) {
    cp::NullRenderBackend backend;
    cp::WorldRenderer renderer(backend);
    renderer.SetOverlay(cp::OverlayRenderer::Draw);
    for (auto _ : state) {
        engine.Tick(frame);
        renderer.Draw(engine.scene());
    }
    state.counters["triangles"] = double(backend.triangles) / double(state.iterations());
}
