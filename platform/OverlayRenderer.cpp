/*
 * Draws the collected items in order, each one's active widgets in its look frame and under its
 * tint.
 */
#include "platform/OverlayRenderer.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "platform/OverlayTree.h"
#include "platform/OverlayWidget.h"

namespace cp {

void OverlayRenderer::Draw(Scene& scene, DrawList& list, const Viewport&) {
    for (const OverlayItem& item : OverlayTree::Collect(scene)) {
        // Children are items of their own, so skipping this one does not skip them.
        if (item.tint.a <= 0) continue;
        list.PushTint(item.tint);
        for (auto* w : item.object->GetComponents<OverlayWidget>())
            if (w->IsActiveAndEnabled()) w->Draw(list, item.look);
        list.PopTint();
    }
}

}  // namespace cp
