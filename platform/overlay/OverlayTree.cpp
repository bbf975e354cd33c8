/*
 * Walks the objects depth first into a flat list, handing two frames and a tint from parent to
 * child. Drawing reads the list forwards and uses the look; HitTest reads it backwards and uses
 * the layout, so a button that shrinks when pressed keeps its full touch area.
 */
#include "platform/overlay/OverlayTree.h"

#include "platform/overlay/Canvas.h"
#include "platform/overlay/Control.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace cp {

std::vector<OverlayItem> OverlayTree::Collect(Scene& scene) {
    std::vector<OverlayItem> out;
    for (Canvas* c : Canvas::InScene(scene)) Collect(*c, out);
    return out;
}

void OverlayTree::Collect(Canvas& canvas, std::vector<OverlayItem>& out) {
    OverlayItem root{&canvas.object(), OverlayFrame::Root(), OverlayFrame::Root(), Color::White()};
    out.push_back(root);
    Walk(canvas.object(), root, out);
}

void OverlayTree::Walk(Object& parent, const OverlayItem& at, std::vector<OverlayItem>& out) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        // Skipping a child skips its whole subtree.
        Object& child = *parent.Child(i);
        // A nested canvas is an overlay of its own, drawn in its own turn.
        if (!child.ActiveSelf() || child.IsDestroyed() || child.GetComponent<Canvas>()) continue;
        OverlayItem item{&child, at.layout.Child(child), at.look.Child(child), at.tint};
        // Changed before the item is passed down, so descendants follow: a 0.9 look inside another
        // 0.9 look is drawn at 0.81.
        if (auto* c = child.GetComponent<Control>(); c && c->enabled()) {
            item.look = item.look.ScaledAboutCentre(c->LookScale());
            item.tint = item.tint * c->LookTint();
        }
        out.push_back(item);
        Walk(child, item, out);
    }
}

OverlayTree::Hit OverlayTree::HitTest(const std::vector<OverlayItem>& items, Vec2 overlay) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->layout.Contains(overlay)) continue;
        for (auto* w : it->object->GetComponents<OverlayWidget>()) {
            if (!w->raycastTarget || !w->IsActiveAndEnabled()) continue;
            // A catching widget that is no Control, such as a Panel, gives a null control with
            // caught set.
            return {dynamic_cast<Control*>(w), true};
        }
    }
    return {};
}

}  // namespace cp
