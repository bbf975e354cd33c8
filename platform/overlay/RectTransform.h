#pragma once
#include "platform/core/Component.h"
#include "platform/overlay/OverlayFrame.h"
#include "platform/base/Vec2.h"

namespace cp {

// Layout of an overlay element inside its parent's rectangle. The anchors
// pick a point (or, when they differ, a box) of the parent's rectangle as
// fractions 0..1; the element's size is the anchor box plus `sizeDelta`; its
// pivot, a fraction of its own rectangle, sits at the anchor point plus the
// anchored position, and the object's rotation and scale turn it about the
// pivot. The anchored position is the object's local position, so moving or
// tweening the object moves the element.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Anchors and pivot at one point of the parent (0..1 each axis).
    void SetAnchor(Vec2 anchorAndPivot);
    // Fills the parent, less `inset` on every side.
    void Stretch(float inset = 0);

    // The element's rectangle and transform in overlay units, as laid out now.
    OverlayFrame Frame() const { return OverlayFrame::Of(object()); }
};

}  // namespace cp
