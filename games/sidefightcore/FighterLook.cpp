/*
 * Composes a fighter's picture from plain shapes in the seat's colours. Figure lists boots, body,
 * belt and chest mark from back to front and can add the shapes of Head on top, so a head drawn
 * apart looks the same as an attached one.
 */
#include "games/sidefightcore/FighterLook.h"

#include "games/common/SeatArt.h"
#include "platform/base/SeatStyle.h"

namespace cp {

namespace {
const Color kSkin = Color::Hex(0xF4C9A0), kSkinEdge = Color::Hex(0xC08A5E);
const Color kBoots = Color::Hex(0x2A2F4A);
}  // namespace

Picture FighterLook::Figure(int seat, bool withHead) {
    const SeatStyle& s = SeatStyle::Of(seat);
    Picture p{Shape::Capsule({0.24f, 0.12f}, kBoots).At({-0.1f, -0.39f}, 90),
              Shape::Capsule({0.24f, 0.12f}, kBoots).At({0.1f, -0.39f}, 90),
              Shape::RoundedRect({0.5f, 0.5f}, 0.14f, s.light).Gradient(s.color).Outline(s.dark, 0.05f).At({0, -0.06f}),
              Shape::Rect({0.5f, 0.06f}, s.dark).At({0, -0.24f}),
              SeatArt::Mark(seat, 0.11f, Color::White(), s.dark).At({0.02f, -0.04f})};
    // Head's shapes are centred on its own origin, so each is lifted by kHeadY: the white of the
    // eye moves from (0.1, 0) to (0.1, 0.42). Its rotation is handed back to At to keep it
    // unchanged.
    if (withHead)
        for (Shape shape : Head(seat).shapes) p.shapes.push_back(shape.At(shape.offset + Vec2{0, kHeadY}, shape.rotation));
    return p;
}

// The eye sits right of the centre at x 0.1 and its pupil further out at 0.12, which makes the
// face look towards +x.
Picture FighterLook::Head(int seat) {
    const SeatStyle& s = SeatStyle::Of(seat);
    return Picture{Shape::Circle(kHeadRadius, kSkin).Outline(kSkinEdge, 0.04f),
                   Shape::Pie(kHeadRadius, 20, 140, s.color).Outline(s.dark, 0.03f),
                   Shape::Rect({0.3f, 0.05f}, s.dark).At({0, 0.07f}),
                   Shape::Circle(0.055f, Color::White()).At({0.1f, 0.0f}),
                   Shape::Circle(0.028f, Color::Hex(0x1E2240)).At({0.12f, 0.0f})};
}

}  // namespace cp
