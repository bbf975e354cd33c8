#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"

namespace cp {

class Camera;
class Scene;

// The root of an overlay: its object's descendants are laid out in the
// reference resolution, which is scaled to fit the game area whatever the
// window's size (the same letterbox as the world). Canvases draw in
// `sortingOrder` (then tree order); a later one lies on top and is hit first.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1920, 1080};

    int sortingOrder = 0;
    // The overlay camera a game's overlay is bound to (the panel manager's);
    // while that camera is switched off, the canvas is neither drawn nor hit.
    Handle<Camera> camera;

    bool Visible() const;
    // The scene's visible canvases, bottom first.
    static std::vector<Canvas*> InScene(Scene& scene);
};

}  // namespace cp
