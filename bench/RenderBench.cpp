/*
 * Measures the cost of building a frame of 300 mixed shapes, once straight through a DrawList and
 * once as scene objects through a WorldRenderer. Both set up their content before the timed loop
 * from the same two helpers, so shapes and poses match, and both report triangles per frame.
 */
#include <benchmark/benchmark.h>

#include "platform/draw/Camera.h"
#include "platform/draw/DrawList.h"
#include "platform/engine/StandardEngine.h"
#include "platform/draw/NullRenderBackend.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/Viewport.h"
#include "platform/draw/WorldRenderer.h"

using namespace cp;

namespace {

constexpr int kShapes = 300;

// One of a handful of typical pieces, chosen by index, of about a unit across.
Shape MixedShape(int i) {
    // The kind repeats every 6 and the colour every 2, so a kind keeps one colour: circles, stars
    // and capsules get 0xEB5757, the others 0x2F80ED.
    Color c = Color::Hex(i % 2 ? 0x2F80ED : 0xEB5757);
    switch (i % 6) {
        case 0:
            return Shape::Circle(0.4f, c).Outlined(0.06f);
        case 1:
            return Shape::RoundedRect({1, 0.6f}, 0.15f, c).Gradient(c.Darker(0.2f)).Outlined(0.05f);
        case 2:
            return Shape::Star(5, 0.5f, 0.22f, c).Outlined(0.04f);
        case 3:
            return Shape::Polygon({{0, 0.5f}, {-0.45f, -0.3f}, {0, -0.1f}, {0.45f, -0.3f}}, c);
        case 4:
            return Shape::Capsule({1.2f, 0.35f}, c).Outlined(0.05f);
        default:
            return Shape::Ring(0.45f, 0.35f, c);
    }
}

// Fills rows of 20: index 0 lands at (-8, -4.5) and index 299, column 19 of row 14, at (8.15,
// 4.6).
Vec2 Place(int i) { return {float(i % 20) * 0.85f - 8, float(i / 20) * 0.65f - 4.5f}; }

void BM_DrawListMixedShapes(benchmark::State& state) {
    NullRenderBackend backend;
    DrawList list(backend);
    Viewport v = Viewport::Letterbox(backend.OutputSize());
    std::vector<Shape> shapes;
    for (int i = 0; i < kShapes; ++i) shapes.push_back(MixedShape(i).At(Place(i), float(i * 7)));
    for (auto _ : state) {
        list.SetView(v.WorldToPixel({0, 0}, 5));
        for (const Shape& s : shapes) s.Draw(list);
        list.Polyline({{-8, -4}, {-4, 4}, {0, -4}, {4, 4}, {8, -4}}, 0.1f, Color::White());
        list.Flush();
    }
    // The backend outlives the loop and its count adds up over the frames, so the sum is divided
    // by the iterations.
    state.counters["triangles/frame"] = double(backend.triangles) / double(state.iterations());
}
BENCHMARK(BM_DrawListMixedShapes);

void BM_WorldFrameOfShapeRenderers(benchmark::State& state) {
    StandardEngine engine;
    Scene& scene = engine.scene();
    scene.CreateObject("Main Camera")->AddComponent<Camera>();
    for (int i = 0; i < kShapes; ++i) {
        Object* o = scene.CreateObject("piece");
        o->SetPose(Place(i), float(i * 7));
        auto* r = o->AddComponent<ShapeRenderer>();
        r->SetShape(MixedShape(i));
        // Half the pieces cast a shadow, and the layers cycle 0, 1, 2, so pieces created one after
        // another differ in layer.
        r->shadow = i % 2 == 0;
        r->sortingLayer = i % 3;
    }
    NullRenderBackend backend;
    WorldRenderer world(backend);
    for (auto _ : state) world.Draw(scene);
    state.counters["triangles/frame"] = double(backend.triangles) / double(state.iterations());
}
BENCHMARK(BM_WorldFrameOfShapeRenderers);

}  // namespace
