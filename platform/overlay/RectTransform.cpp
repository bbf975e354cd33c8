/*
 * Stores layout values without computing anything; OverlayFrame reads them afresh for each frame
 * asked for.
 */
#include "platform/overlay/RectTransform.h"

#include "platform/core/Object.h"

namespace cp {

Vec2 RectTransform::AnchoredPosition() const { return object().LocalPosition(); }

void RectTransform::SetAnchoredPosition(Vec2 p) { object().SetLocalPosition(p); }

void RectTransform::SetAnchor(Vec2 anchorAndPivot) { anchorMin = anchorMax = pivot = anchorAndPivot; }

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // An inset of 10 in a 200-wide parent gives 200 - 20 = 180.
    sizeDelta = {-2 * inset, -2 * inset};
}

}  // namespace cp
