#pragma once
#include "platform/base/Color.h"
#include "platform/overlay/OverlayWidget.h"
#include "platform/draw/Picture.h"

namespace cp {

// A flat rounded rectangle (or a circle, with the corners at half the
// shorter side), optionally outlined, shadowed, partly filled, and carrying
// a picture or a seat's mark in the middle. A clear colour draws no card,
// only the picture.
class Image : public OverlayWidget {
public:
    // How much of the image fillAmount shows: all of it, a strip from one
    // side, or a pie sweeping clockwise from the top (health bars, timers).
    enum class FillMethod { NONE, HORIZONTAL, VERTICAL, RADIAL };

    Color color = Color::White();
    float cornerRadius = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::Clear();  // clear: the fill 15 % darker
    bool shadow = false;
    FillMethod fillMethod = FillMethod::NONE;
    float fillAmount = 1;
    // From the right, from the top, or anticlockwise.
    bool fillFromEnd = false;
    int mark = -1;  // a seat whose mark is drawn in the middle
    // Drawn over the card, centred; one picture unit is the rectangle's shorter side.
    Picture picture;

    void Draw(DrawList& list, const OverlayFrame& frame) const override;

private:
    void DrawCentred(DrawList& list, const OverlayFrame& frame) const;
    void DrawRadial(DrawList& list, const OverlayFrame& frame, float amount) const;
};

}  // namespace cp
