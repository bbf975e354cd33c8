#pragma once
#include "platform/base/Color.h"
#include "platform/overlay/OverlayFrame.h"
#include "platform/base/SeatStyle.h"
#include "platform/base/Vec2.h"

namespace cp {

class DrawList;

// The house look of overlay widgets: flat rounded shapes with a soft darker
// outline, a drop shadow down-right (down-right on screen, however the
// widget is turned) and, on a seat's widget, the seat's colours and mark.
// Each call draws into `frame`'s space; positions are in its local units.
class WidgetPaint {
public:
    struct Card {
        Color fill = Color::White();
        float cornerRadius = 0;
        float outlineWidth = 0;
        Color outline = Color::Clear();  // clear: the fill 15 % darker
        bool shadow = false;
    };

    static constexpr float kShadowOffset = 8;  // overlay units, down and right
    static constexpr float kShadowFeatherPx = 6;

    static Color OutlineFor(Color fill) { return fill.Darker(0.15f); }
    // The frame's local step that is `overlay` on screen.
    static Vec2 LocalOffset(const OverlayFrame& frame, Vec2 overlay);

    static void DrawCard(DrawList& list, const OverlayFrame& frame, Vec2 centre, Vec2 size, const Card& card);
    static void Mark(DrawList& list, SeatStyle::Mark mark, Vec2 centre, float radius, Color fill, Color outline);
    static void Stick(DrawList& list, const OverlayFrame& frame, int seat, Vec2 localDeflection, bool held);
    static void Pad(DrawList& list, const OverlayFrame& frame, int seat, Vec2 localPosition, bool held);
    static void Slider(DrawList& list, const OverlayFrame& frame, float t, Color fill, bool interactable);
    // How far in from each end the slider's handle centre stops.
    static float SliderMargin(Vec2 size) { return 0.5f * size.y; }

    // A seat's tones, or the neutral ones for no seat.
    static Color Tone(int seat);
    static Color DarkTone(int seat);
};

}  // namespace cp
