/*
 * Times three parts of the overlay's work on the same menu-sized tree: collecting and hit testing
 * its items, routing finger input through an engine tick, and drawing. Each benchmark builds its
 * own engine and tree before the timed loop, so construction is not measured. Drawing goes to a
 * NullRenderBackend, so the figure is the CPU cost of preparing the picture.
 */
#include <benchmark/benchmark.h>

#include "platform/overlay/Button.h"
#include "platform/overlay/Canvas.h"
#include "platform/draw/DrawList.h"
#include "platform/engine/StandardEngine.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "platform/draw/NullRenderBackend.h"
#include "platform/core/Object.h"
#include "platform/overlay/OverlayRenderer.h"
#include "platform/overlay/OverlayTree.h"
#include "platform/input/QueuedInputBackend.h"
#include "platform/overlay/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/draw/Viewport.h"

using namespace cp;

namespace {

// A menu-sized overlay: a backdrop, four panels of twenty labelled buttons, four seat sticks.
void BuildOverlay(Scene& scene) {
    Object* root = scene.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    auto place = [](Object* parent, Vec2 pos, Vec2 size) {
        Object* o = parent->CreateChild("e");
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return o;
    };
    place(root, {}, {1920, 1080})->AddComponent<Image>()->color = Color::Hex(0x1E2240);
    for (int p = 0; p < 4; ++p) {
        // p % 2 picks the column and p / 2 the row, giving centres at x ±450 and y ±250 with 40
        // units between panels.
        Object* panel = place(root, {float(p % 2) * 900 - 450, float(p / 2) * 500 - 250}, {860, 460});
        panel->AddComponent<Image>()->cornerRadius = 30;
        for (int b = 0; b < 20; ++b) {
            // Five columns by four rows: b = 7 is column 2, row 1, so it sits at (0, -50).
            Object* button = place(panel, {float(b % 5) * 160 - 320, float(b / 5) * 100 - 150}, {140, 80});
            auto* image = button->AddComponent<Image>();
            image->cornerRadius = 20;
            image->shadow = true;
            button->AddComponent<Button>();
            place(button, {}, {140, 80})->AddComponent<Label>()->text = "Go";
        }
    }
    for (int s = 0; s < 4; ++s) place(root, {float(s) * 400 - 600, -440}, {200, 200})->AddComponent<Joystick>();
}

void BM_OverlayCollectAndHitTest(benchmark::State& state) {
    StandardEngine engine;
    BuildOverlay(engine.scene());
    for (auto _ : state) {
        auto items = OverlayTree::Collect(engine.scene());
        benchmark::DoNotOptimize(OverlayTree::HitTest(items, {100, 50}));
    }
}
BENCHMARK(BM_OverlayCollectAndHitTest);

// A frame in which four fingers go down and move: the routing cost at a busy moment.
void BM_OverlayRouteFourFingers(benchmark::State& state) {
    StandardEngine engine;
    BuildOverlay(engine.scene());
    // An unchecked cast that relies on StandardEngine's input being a QueuedInputBackend, needed
    // here for Inject.
    auto& input = static_cast<QueuedInputBackend&>(engine.input());
    Viewport view = Viewport::Letterbox(Canvas::kReferenceResolution);
    float t = 0;
    for (auto _ : state) {
        for (int f = 0; f < 4; ++f) {
            InputEvent e;
            e.type = f % 2 ? InputEvent::Type::FINGER_MOVE : InputEvent::Type::FINGER_DOWN;
            e.finger = f;
            // The x of stick f in BuildOverlay plus t, so moving the sticks means changing this
            // too. Events carry window coordinates, hence the conversion.
            e.pos = view.OverlayToWindow({float(f) * 400 - 600 + t, -440});
            input.Inject(e);
        }
        // t runs from 0 to 51 and starts over, keeping each finger within its stick's half-width
        // of 100.
        t = t > 50 ? 0 : t + 1;
        engine.Tick(1.0f / 60);
    }
}
BENCHMARK(BM_OverlayRouteFourFingers);

void BM_OverlayDraw(benchmark::State& state) {
    StandardEngine engine;
    BuildOverlay(engine.scene());
    NullRenderBackend backend;
    DrawList list(backend);
    Viewport view = Viewport::Letterbox(Canvas::kReferenceResolution);
    for (auto _ : state) {
        list.SetView(view.OverlayToPixel());
        OverlayRenderer::Draw(engine.scene(), list, view);
        // Flushed within each iteration, so the cost of handing over what the list holds is timed
        // with the frame that filled it.
        list.Flush();
    }
}
BENCHMARK(BM_OverlayDraw);

}  // namespace
