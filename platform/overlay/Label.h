#pragma once
#include <string>

#include "platform/overlay/OverlayWidget.h"
#include "platform/draw/TextStyle.h"

namespace cp {

// Text placed in the element's rectangle by the style's alignment and turned
// with the element, so a label at the top edge turned 180 degrees reads
// upright for the player sitting there. White with a dark outline and a
// shadow by default, so it reads on any background.
class Label : public OverlayWidget {
public:
    std::string text;
    TextStyle style;
    bool wrap = false;  // break lines at the rectangle's width

    Label() {
        style.outlineWidth = 4;
        style.shadowOffset = {3, -4};
    }

    void Draw(DrawList& list, const OverlayFrame& frame) const override;
};

}  // namespace cp
