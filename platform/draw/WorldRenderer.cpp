/*
 * Paints a frame back to front through one draw list: background, world, bars, overlay. The
 * viewport is worked out anew from the output size each frame, and each stage sets the view it
 * needs before drawing. Without a main camera the world is skipped and the background takes the
 * bar colour, but the bars and overlay are still drawn.
 */
#include "platform/draw/WorldRenderer.h"

#include <algorithm>

#include "platform/draw/Camera.h"
#include "platform/core/Object.h"
#include "platform/draw/Renderer.h"
#include "platform/core/Scene.h"

namespace cp {

WorldRenderer::WorldRenderer(RenderBackend& backend, FontService* fonts)
    : backend_(backend), list_(backend, fonts), viewport_(Viewport::Letterbox(backend.OutputSize())) {}

std::vector<Renderer*> WorldRenderer::Collect(Scene& scene) {
    std::vector<Renderer*> all = scene.Root().GetComponentsInChildren<Renderer>();
    std::erase_if(all, [](Renderer* r) { return !r->ShouldDraw(); });
    // The sort must be stable: renderers equal in layer and order keep the tree order they were
    // collected in.
    std::stable_sort(all.begin(), all.end(), [](const Renderer* a, const Renderer* b) {
        return a->sortingLayer != b->sortingLayer ? a->sortingLayer < b->sortingLayer : a->order < b->order;
    });
    return all;
}

void WorldRenderer::Draw(Scene& scene) {
    viewport_ = Viewport::Letterbox(backend_.OutputSize());
    Camera* cam = scene.MainCamera();
    backend_.BeginFrame(cam ? cam->background : barColor);
    if (cam) {
        list_.SetView(viewport_.WorldToPixel(*cam));
        for (Renderer* r : Collect(scene)) r->Render(list_);
    }
    DrawBars();
    if (overlay_) {
        list_.SetView(viewport_.OverlayToPixel());
        overlay_(scene, list_, viewport_);
    }
    // The overlay draws into the same list, so the flush has to come after it.
    list_.Flush();
}

// Drawn over the world rather than clipping it: whatever spills past the game area is covered.
void WorldRenderer::DrawBars() {
    const Viewport& v = viewport_;
    // Bars are laid out in output pixels, so the world's view must be dropped first.
    list_.SetView({});
    float feather = list_.SetFeather(0);
    Vec2 end = v.origin + v.size;
    if (v.origin.x > 0) {
        // Rect takes a centre and a size: a left bar 240 pixels wide is centred at x 120.
        list_.Rect({v.origin.x * 0.5f, v.output.y * 0.5f}, {v.origin.x, v.output.y}, 0, barColor);
        list_.Rect({(end.x + v.output.x) * 0.5f, v.output.y * 0.5f}, {v.output.x - end.x, v.output.y}, 0, barColor);
    }
    if (v.origin.y > 0) {
        list_.Rect({v.output.x * 0.5f, v.origin.y * 0.5f}, {v.output.x, v.origin.y}, 0, barColor);
        list_.Rect({v.output.x * 0.5f, (end.y + v.output.y) * 0.5f}, {v.output.x, v.output.y - end.y}, 0, barColor);
    }
    list_.SetFeather(feather);
}

}  // namespace cp
