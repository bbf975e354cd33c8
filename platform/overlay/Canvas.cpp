/*
 * Decides which canvases are shown and lists them bottom first, for drawing and hit order.
 */
#include "platform/overlay/Canvas.h"

#include <algorithm>

#include "platform/draw/Camera.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace cp {

bool Canvas::Visible() const {
    if (!IsActiveAndEnabled()) return false;
    // A canvas bound to no camera depends on its own state alone.
    return !camera || camera->IsActiveAndEnabled();
}

std::vector<Canvas*> Canvas::InScene(Scene& scene) {
    std::vector<Canvas*> all = scene.Root().GetComponentsInChildren<Canvas>();
    std::erase_if(all, [](Canvas* c) { return !c->Visible(); });
    // The sort must be stable: canvases with equal sortingOrder keep their tree order.
    std::stable_sort(all.begin(), all.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return all;
}

}  // namespace cp
