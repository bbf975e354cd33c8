#pragma once
#include "platform/core/Component.h"
#include "platform/overlay/OverlayFrame.h"

namespace cp {

class DrawList;

// Anything drawn on the overlay. The overlay draws each element's widgets
// into its frame, parents before children, so drawing order is hit order.
class OverlayWidget : public Component {
public:
    // Catches fingers that land on it, so controls underneath do not get them.
    bool raycastTarget = false;

    // `frame` is where the element is drawn (with any pressed look applied).
    virtual void Draw(DrawList& list, const OverlayFrame& frame) const { (void)list, (void)frame; }

    OverlayFrame Frame() const { return OverlayFrame::Of(object()); }
};

}  // namespace cp
