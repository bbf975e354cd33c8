/*
 * Draws a pointer for each pad whose cursor is shown, converting window to overlay coordinates; a
 * pad without a valid seat gets white.
 */
#include "app/PadCursorPainter.h"

#include "platform/base/SeatStyle.h"

namespace cp {

void DrawPadCursors(const InputRouter& input, DrawList& list, const Viewport& viewport) {
    constexpr float kRadius = 26;
    for (const auto& [pad, cursor] : input.padCursors()) {
        if (!cursor.shown) continue;
        int seat = input.gamepads().SeatOf(pad);
        Color tone = SeatStyle::Valid(seat) ? SeatStyle::Of(seat).color : Color::White();
        Vec2 at = viewport.WindowToOverlay(cursor.window);
        list.Circle(at, kRadius + 5, Color::Hex(0x1E2240).WithAlpha(0.6f));
        list.Ring(at, kRadius - 8, kRadius, Color::White());
        // A disc of radius 17 or a ring from 12 to 18, inside the white rim.
        if (cursor.pressed) list.Circle(at, kRadius - 9, tone);
        else list.Ring(at, kRadius - 14, kRadius - 8, tone);
    }
}

}  // namespace cp
