#pragma once

namespace cp {

class DrawList;
class Scene;
struct Viewport;

// Draws the scene's overlay over the world: every visible canvas, bottom
// first. Fits the world renderer's overlay hook; the list's view is already
// overlay units.
class OverlayRenderer {
public:
    static void Draw(Scene& scene, DrawList& list, const Viewport& viewport);
};

}  // namespace cp
