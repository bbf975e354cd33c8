#pragma once
#include <functional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Viewport.h"

namespace cp {

class Scene;
class Renderer;
class FontService;

// Draws a frame of a scene: the world through its main camera inside the
// letterboxed 16:9 area, bars round it, then the overlay on top. It does
// not present; the caller ends the frame (after a screenshot, if any).
class WorldRenderer {
public:
    // Draws the overlay; the list's view is already overlay units (see Viewport).
    using OverlayHook = std::function<void(Scene&, DrawList&, const Viewport&)>;

    explicit WorldRenderer(RenderBackend& backend, FontService* fonts = nullptr);

    void Draw(Scene& scene);
    void SetOverlay(OverlayHook hook) { overlay_ = std::move(hook); }

    // The viewport of the last frame drawn (or of the backend's current output, before that).
    const Viewport& viewport() const { return viewport_; }
    DrawList& list() { return list_; }

    // The active renderers of the scene in drawing order: sorting layer, order, tree order.
    static std::vector<Renderer*> Collect(Scene& scene);

    Color barColor = Color::Hex(0x12152B);

private:
    void DrawBars();

    RenderBackend& backend_;
    DrawList list_;
    Viewport viewport_;
    OverlayHook overlay_;
};

}  // namespace cp
