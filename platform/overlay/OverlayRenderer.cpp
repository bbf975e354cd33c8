/*
 * Paints the collected items in order, so later ones cover earlier ones, each in its look frame.
 */
#include "platform/overlay/OverlayRenderer.h"

#include "platform/draw/DrawList.h"
#include "platform/core/Object.h"
#include "platform/overlay/OverlayTree.h"
#include "platform/overlay/OverlayWidget.h"

namespace cp {

void OverlayRenderer::Draw(Scene& scene, DrawList& list, const Viewport&) {
    for (const OverlayItem& item : OverlayTree::Collect(scene)) {
        if (item.tint.a <= 0) continue;
        // Pushed per item, not nested: the item's tint already includes its ancestors' tints.
        list.PushTint(item.tint);
        for (auto* w : item.object->GetComponents<OverlayWidget>())
            if (w->IsActiveAndEnabled()) w->Draw(list, item.look);
        list.PopTint();
    }
}

}  // namespace cp
