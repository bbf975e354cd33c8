/*
 * Draws the menu symbols by stacking plain shapes in a list, where a later shape covers an earlier
 * one: Robot's pupils come after the whites of its eyes. Each call builds its result anew from
 * constants and arguments, so a caller may change what it gets. ArcBand supplies the curved strips
 * for open rings, waves and cup handles, and SeatMark feeds both Robot and SeatChip, so a changed
 * mark shows in all three. Angles are in degrees, counted from the right and turning towards the
 * top.
 */
#include "panels/Icons.h"

#include <cmath>

#include "platform/base/SeatStyle.h"
#include "platform/draw/Shape.h"

namespace cp::Icons {

namespace {

const Color kWhite = Color::White();
const Color kInk = Color::Hex(0x1E2240);
constexpr float kLine = 0.035f;

// Lays a round-ended line whose cap centres sit on a and b, so it sticks out by half the thickness
// past each. Minus runs from -0.36 to 0.36 at thickness 0.2 and so measures 0.92 in all.
Shape Bar(Vec2 a, Vec2 b, float thickness, Color c) {
    Vec2 d = b - a;
    return Shape::Capsule({d.Length() + thickness, thickness}, c).At((a + b) * 0.5f, Vec2::Angle(d));
}

// Here s is half the width: x runs from -s to s and y from -0.9s to 0.8s, with the notch at 0.45s.
// At the 0.2 used by Social the heart is 0.4 wide and 0.34 high.
Shape Heart(Vec2 at, float s, Color c) {
    return Shape::Polygon({at + Vec2{0, -0.9f} * s, at + Vec2{-1, 0.1f} * s, at + Vec2{-0.95f, 0.55f} * s,
                           at + Vec2{-0.55f, 0.8f} * s, at + Vec2{0, 0.45f} * s, at + Vec2{0.55f, 0.8f} * s,
                           at + Vec2{0.95f, 0.55f} * s, at + Vec2{1, 0.1f} * s},
                          c);
}

}  // namespace

// Walks the outer edge forwards and the inner edge backwards, so the points go once round the band
// and its outline does not cross itself. Both ends are included, which gives 25 points an edge and
// 50 in all. A negative sweep would run the other way round.
std::vector<Vec2> ArcBand(Vec2 centre, float inner, float outer, float start, float sweep) {
    const int steps = 24;
    std::vector<Vec2> pts;
    // The sweep is a float, so the division keeps its fraction: a sweep of 290 moves on by about
    // 12.08 degrees a step.
    for (int i = 0; i <= steps; ++i) pts.push_back(centre + Vec2::FromAngle(start + sweep * i / steps) * outer);
    for (int i = steps; i >= 0; --i) pts.push_back(centre + Vec2::FromAngle(start + sweep * i / steps) * inner);
    return pts;
}

Picture Play(Color c) { return {Shape::Polygon({{-0.26f, 0.36f}, {-0.26f, -0.36f}, {0.38f, 0}}, c)}; }

Picture Pause() {
    return {Shape::RoundedRect({0.2f, 0.72f}, 0.06f, kWhite).At({-0.17f, 0}),
            Shape::RoundedRect({0.2f, 0.72f}, 0.06f, kWhite).At({0.17f, 0})};
}

Picture Home() {
    // The wall's top edge is at -0.2 + 0.23 = 0.03, just above the roof's base at 0.02; the
    // overlap leaves no seam between them.
    return {Shape::Polygon({{-0.48f, 0.02f}, {0, 0.44f}, {0.48f, 0.02f}}, kWhite),
            Shape::Rect({0.62f, 0.46f}, kWhite).At({0, -0.2f}),
            Shape::RoundedRect({0.18f, 0.28f}, 0.04f, kInk.WithAlpha(0.55f)).At({0, -0.29f})};
}

Picture Replay() {
    // The band runs from 110 to 400 degrees, which is 40 again, and so leaves a gap of 70 degrees
    // at the upper right. The arrowhead covers the end at 110 and points left, the way the band
    // turns there.
    return {Shape::Polygon(ArcBand({}, 0.26f, 0.42f, 110, 290), kWhite),
            Shape::Polygon({{0.02f, 0.5f}, {-0.3f, 0.34f}, {0.02f, 0.14f}}, kWhite).At({-0.06f, 0})};
}

Picture Back() {
    return {Shape::Polygon({{-0.44f, 0}, {-0.02f, 0.38f}, {-0.02f, -0.38f}}, kWhite),
            Shape::RoundedRect({0.5f, 0.24f}, 0.08f, kWhite).At({0.18f, 0})};
}

Picture Gear() {
    Picture p;
    // Each tooth is turned by the same angle it is placed at, so its 0.2 side lies along the
    // radius. It reaches from 0.26 to 0.46, which keeps the gear inside the unit box.
    for (int i = 0; i < 8; ++i)
        p.shapes.push_back(Shape::RoundedRect({0.2f, 0.18f}, 0.04f, kWhite).At(Vec2::FromAngle(45.0f * i) * 0.36f, 45.0f * i));
    p.shapes.push_back(Shape::Ring(0.36f, 0.14f, kWhite));
    return p;
}

Picture Info() {
    return {Shape::Circle(0.09f, kWhite).At({0, 0.3f}), Shape::RoundedRect({0.18f, 0.5f}, 0.06f, kWhite).At({0, -0.16f})};
}

Picture Share() {
    Vec2 a{0.26f, 0.3f}, b{-0.26f, 0}, c{0.26f, -0.3f};
    return {Bar(a, b, 0.08f, kWhite), Bar(b, c, 0.08f, kWhite), Shape::Circle(0.15f, kWhite).At(a),
            Shape::Circle(0.15f, kWhite).At(b), Shape::Circle(0.15f, kWhite).At(c)};
}

Picture Close() { return {Bar({-0.3f, -0.3f}, {0.3f, 0.3f}, 0.16f, kWhite), Bar({-0.3f, 0.3f}, {0.3f, -0.3f}, 0.16f, kWhite)}; }

Picture Plus() { return {Bar({-0.36f, 0}, {0.36f, 0}, 0.2f, kWhite), Bar({0, -0.36f}, {0, 0.36f}, 0.2f, kWhite)}; }

Picture Minus() { return {Bar({-0.36f, 0}, {0.36f, 0}, 0.2f, kWhite)}; }

Picture MusicNote() {
    return {Shape::Ellipse({0.34f, 0.26f}, kWhite).At({-0.2f, -0.28f}, 20), Shape::Rect({0.09f, 0.66f}, kWhite).At({-0.06f, 0.05f}),
            Shape::Polygon({{-0.1f, 0.38f}, {0.3f, 0.22f}, {0.3f, 0.06f}, {-0.1f, 0.2f}}, kWhite)};
}

Picture Speaker() {
    return {Shape::Rect({0.18f, 0.28f}, kWhite).At({-0.34f, 0}),
            Shape::Polygon({{-0.3f, 0.14f}, {0.02f, 0.38f}, {0.02f, -0.38f}, {-0.3f, -0.14f}}, kWhite),
            Shape::Polygon(ArcBand({0.02f, 0}, 0.16f, 0.24f, -50, 100), kWhite),
            Shape::Polygon(ArcBand({0.02f, 0}, 0.32f, 0.4f, -50, 100), kWhite)};
}

Picture Video() {
    return {Shape::RoundedRect({0.9f, 0.64f}, 0.18f, kWhite),
            Shape::Polygon({{-0.12f, 0.18f}, {-0.12f, -0.18f}, {0.2f, 0}}, Color::Hex(0xE0504A))};
}

Picture Social() {
    return {Shape::RoundedRect({0.86f, 0.62f}, 0.16f, kWhite).At({0, 0.08f}),
            Shape::Polygon({{-0.26f, -0.2f}, {-0.3f, -0.44f}, {-0.04f, -0.2f}}, kWhite),
            Heart({0, 0.08f}, 0.2f, Color::Hex(0xF0609E))};
}

Picture Trash() {
    return {Shape::RoundedRect({0.66f, 0.1f}, 0.04f, kWhite).At({0, 0.3f}), Shape::RoundedRect({0.22f, 0.12f}, 0.04f, kWhite).At({0, 0.38f}),
            Shape::Polygon({{-0.26f, 0.2f}, {0.26f, 0.2f}, {0.2f, -0.44f}, {-0.2f, -0.44f}}, kWhite)};
}

Picture Download() {
    return {Shape::RoundedRect({0.2f, 0.42f}, 0.05f, kWhite).At({0, 0.18f}),
            Shape::Polygon({{-0.3f, 0.02f}, {0.3f, 0.02f}, {0, -0.3f}}, kWhite),
            Shape::RoundedRect({0.8f, 0.1f}, 0.05f, kWhite).At({0, -0.42f})};
}

// Both versions use the radii 0.48 and 0.21, so a filled star laid on an empty one of equal size,
// as in the rating dialog, lines up with it.
Picture Star(bool filled) {
    Color gold = Color::Hex(0xF7C948), rim = Color::Hex(0xB7861B);
    if (filled) return {Shape::Star(5, 0.48f, 0.21f, gold).Gradient(Color::Hex(0xF2A93B)).Outline(rim, 0.04f)};
    return {Shape::Star(5, 0.48f, 0.21f, Color::Hex(0x1E2240, 0.5f)).Outline(Color::Hex(0x8A93C0), 0.045f)};
}

Picture Hand() {
    Color skin = Color::Hex(0xFFD9B8), line = Color::Hex(0xB07B55);
    // Order matters here. The pointing finger comes first and spans -0.03 to 0.43, so the palm,
    // whose top is at 0.03, hides its lower end; the other fingers and the thumb then lie on the
    // palm.
    return {Shape::Capsule({0.46f, 0.17f}, skin).Outline(line, kLine).At({-0.04f, 0.2f}, 90),
            Shape::RoundedRect({0.5f, 0.42f}, 0.14f, skin).Outline(line, kLine).At({0.06f, -0.18f}),
            Shape::Capsule({0.26f, 0.14f}, skin).Outline(line, kLine).At({0.14f, 0.06f}, 90),
            Shape::Capsule({0.22f, 0.13f}, skin).Outline(line, kLine).At({0.27f, 0.0f}, 90),
            Shape::Capsule({0.26f, 0.12f}, skin).Outline(line, kLine).At({-0.2f, -0.12f}, 45)};
}

Picture Robot(int seat) {
    Color tone = SeatStyle::Of(seat).color, dark = SeatStyle::Of(seat).dark;
    Picture p{Bar({0, 0.3f}, {0, 0.42f}, 0.06f, dark), Shape::Circle(0.07f, dark).At({0, 0.44f}),
              Shape::RoundedRect({0.76f, 0.6f}, 0.16f, tone).Outline(dark, 0.04f).At({0, 0}),
              Shape::Circle(0.09f, kWhite).At({-0.17f, 0.1f}), Shape::Circle(0.09f, kWhite).At({0.17f, 0.1f}),
              Shape::Circle(0.045f, kInk).At({-0.17f, 0.1f}), Shape::Circle(0.045f, kInk).At({0.17f, 0.1f})};
    // Its seat's mark, in white, where a mouth would be.
    for (Shape s : SeatMark(seat, 0.13f).shapes) {
        // The loop works on copies, so the mark can be recoloured here while SeatMark keeps the
        // seat's own colours for its other callers.
        s.fill = kWhite;
        s.outline = dark;
        // Added to the offset rather than replacing it, so that a mark with a shift of its own,
        // such as the triangle, keeps it.
        s.offset += {0, -0.15f};
        p.shapes.push_back(s);
    }
    return p;
}

Picture SeatMark(int seat, float r) {
    const SeatStyle& s = SeatStyle::Of(seat);
    Color fill = s.color, line = s.dark;
    // The outline grows with the radius, so a mark looks alike at any size: 0.05 wide at the
    // default radius of 0.42, about 0.016 at Robot's 0.13.
    float w = 0.12f * r;
    switch (s.mark) {
        case SeatStyle::Mark::CIRCLE: return {Shape::Circle(r * 0.9f, fill).Outline(line, w)};
        case SeatStyle::Mark::TRIANGLE:
            return {Shape::Polygon({{0, r}, {-0.95f * r, -0.62f * r}, {0.95f * r, -0.62f * r}}, fill).Outline(line, w).At({0, -0.06f * r})};
        case SeatStyle::Mark::SQUARE: return {Shape::RoundedRect({1.5f * r, 1.5f * r}, 0.18f * r, fill).Outline(line, w)};
        case SeatStyle::Mark::DIAMOND:
            return {Shape::Polygon({{0, r}, {-0.78f * r, 0}, {0, -r}, {0.78f * r, 0}}, fill).Outline(line, w)};
    }
    // Reached only when the mark is none of the four above. The picture is then empty, and the
    // loops in Robot and SeatChip simply add nothing. A new kind of mark needs its own case.
    return {};
}

Picture SeatChip(int seat) {
    const SeatStyle& s = SeatStyle::Of(seat);
    Picture p{Shape::Circle(0.48f, s.light).Outline(s.dark, 0.04f)};
    for (const Shape& sh : SeatMark(seat, 0.3f).shapes) p.shapes.push_back(sh);
    return p;
}

Picture Cup(Color tone, bool hidden) {
    // A hidden cup ignores the tone altogether, so cups of different levels look the same until
    // they are shown. Its shine turns fully clear instead of being left out, which keeps the list
    // of shapes the same for both states.
    Color body = hidden ? Color::Hex(0x1E2240, 0.6f) : tone;
    Color line = hidden ? Color::Hex(0x5A6390) : tone.Darker(0.35f);
    Color shine = hidden ? Color::Clear() : Color::White().WithAlpha(0.45f);
    float w = 0.035f;
    // The handles are half rings: 90 to 270 degrees bulges left, -90 to 90 bulges right. Their
    // centres lie about on the bowl's edge, and they come before the bowl so that it covers their
    // inner ends.
    return {Shape::Polygon(ArcBand({-0.27f, 0.2f}, 0.08f, 0.15f, 90, 180), body).Outline(line, w * 0.7f),
            Shape::Polygon(ArcBand({0.27f, 0.2f}, 0.08f, 0.15f, -90, 180), body).Outline(line, w * 0.7f),
            Shape::Polygon({{-0.32f, 0.42f}, {0.32f, 0.42f}, {0.24f, 0.02f}, {0.08f, -0.1f}, {-0.08f, -0.1f}, {-0.24f, 0.02f}}, body)
                .Outline(line, w),
            Shape::Rect({0.1f, 0.2f}, body).Outline(line, w).At({0, -0.19f}),
            Shape::RoundedRect({0.42f, 0.12f}, 0.04f, body).Outline(line, w).At({0, -0.34f}),
            Shape::RoundedRect({0.56f, 0.1f}, 0.04f, body).Outline(line, w).At({0, -0.44f}),
            Shape::Capsule({0.24f, 0.06f}, shine).At({-0.14f, 0.28f}, -80)};
}

Picture Medal(Color tone, Color ribbon) {
    Color line = tone.Darker(0.35f);
    // The ribbons cross, and the darker tone of the second keeps them apart where they do. The
    // disc has to follow them: its top is at -0.16 + 0.3 = 0.14, above the ribbons' lower ends at
    // 0.06 and 0, so it hides both.
    return {Shape::Polygon({{-0.3f, 0.48f}, {-0.1f, 0.48f}, {0.08f, 0.06f}, {-0.1f, 0.0f}}, ribbon),
            Shape::Polygon({{0.3f, 0.48f}, {0.1f, 0.48f}, {-0.08f, 0.06f}, {0.1f, 0.0f}}, ribbon.Darker(0.2f)),
            Shape::Circle(0.3f, tone).Gradient(tone.Darker(0.2f)).Outline(line, 0.04f).At({0, -0.16f}),
            Shape::Star(5, 0.17f, 0.075f, Color::White().WithAlpha(0.8f)).At({0, -0.16f})};
}

Picture Lollipop() {
    return {Shape::RoundedRect({0.08f, 0.5f}, 0.04f, Color::Hex(0xF4F1E8)).Outline(Color::Hex(0xB8B2A0), 0.03f).At({0, -0.24f}),
            Shape::Circle(0.28f, Color::Hex(0xFF7EB6)).Outline(Color::Hex(0xB0346E), 0.04f).At({0, 0.16f}),
            Shape::Polygon(ArcBand({0, 0.16f}, 0.13f, 0.19f, 0, 270), Color::White().WithAlpha(0.85f)),
            Shape::Circle(0.06f, Color::White().WithAlpha(0.85f)).At({0, 0.16f})};
}

Picture EightBall() {
    return {Shape::Circle(0.46f, Color::Hex(0x2A2E45)).RadialGradient(Color::Hex(0x101222)).Outline(Color::Hex(0x0B0C18), 0.03f),
            Shape::Circle(0.2f, kWhite).At({0.04f, 0.06f}),
            Shape::Capsule({0.16f, 0.06f}, Color::White().WithAlpha(0.35f)).At({-0.22f, 0.26f}, 40)};
}

Picture Ship() {
    Color hull = Color::Hex(0xE0504A), cabin = Color::Hex(0xF4F1E8), sea = Color::Hex(0x56CCF2);
    return {Shape::Rect({0.05f, 0.4f}, Color::Hex(0x8A93C0)).At({0.02f, 0.24f}),
            Shape::Polygon({{0.06f, 0.42f}, {0.3f, 0.3f}, {0.06f, 0.2f}}, Color::Hex(0xF7C948)),
            Shape::RoundedRect({0.36f, 0.18f}, 0.04f, cabin).At({-0.06f, 0.0f}),
            Shape::Polygon({{-0.46f, -0.06f}, {0.46f, -0.06f}, {0.32f, -0.3f}, {-0.34f, -0.3f}}, hull).Outline(hull.Darker(0.3f), 0.03f),
            Shape::Polygon(ArcBand({-0.2f, -0.46f}, 0.14f, 0.2f, 20, 140), sea),
            Shape::Polygon(ArcBand({0.2f, -0.46f}, 0.14f, 0.2f, 20, 140), sea)};
}

std::vector<Picture> PromoSlides() {
    Color sky = Color::Hex(0x56CCF2), grass = Color::Hex(0x27AE60);
    // The shared background of the slides. It must be the first shape in each picture, since it
    // fills nearly the whole box and would cover whatever came before it.
    auto frame = [](Color top, Color bottom) {
        return Shape::RoundedRect({0.96f, 0.96f}, 0.18f, top).Gradient(bottom).Outline(bottom.Darker(0.3f), 0.02f);
    };
    Picture rocket{frame(Color::Hex(0x2C3358), Color::Hex(0x1E2240)),
                   Shape::Star(4, 0.05f, 0.02f, kWhite).At({-0.28f, 0.24f}), Shape::Star(4, 0.04f, 0.015f, kWhite).At({0.3f, -0.2f}),
                   Shape::Polygon({{0, 0.4f}, {0.12f, 0.16f}, {0.12f, -0.16f}, {-0.12f, -0.16f}, {-0.12f, 0.16f}}, Color::Hex(0xF4F1E8)),
                   Shape::Circle(0.06f, sky).At({0, 0.12f}), Shape::Polygon({{-0.12f, -0.04f}, {-0.24f, -0.22f}, {-0.12f, -0.16f}}, Color::Hex(0xE0504A)),
                   Shape::Polygon({{0.12f, -0.04f}, {0.24f, -0.22f}, {0.12f, -0.16f}}, Color::Hex(0xE0504A)),
                   Shape::Polygon({{-0.08f, -0.18f}, {0.08f, -0.18f}, {0, -0.38f}}, Color::Hex(0xFF8A3D))};
    Picture marble{frame(sky, Color::Hex(0x2F80ED)),
                   Shape::RoundedRect({0.96f, 0.34f}, 0.18f, grass).At({0, -0.31f}),
                   Shape::Circle(0.16f, Color::Hex(0xF7C948)).Outline(Color::Hex(0xA8841C), 0.03f).At({-0.1f, -0.05f}),
                   Shape::Circle(0.1f, Color::Hex(0xEB5757)).Outline(Color::Hex(0x9E2B2B), 0.03f).At({0.2f, -0.08f}),
                   Shape::Circle(0.1f, kWhite).At({0.26f, 0.26f})};
    // Tiles 0.3 wide at 0.17 from the middle leave a gap of 2 * (0.17 - 0.15) = 0.04 between
    // neighbours.
    Picture puzzle{frame(Color::Hex(0x8E6CFF), Color::Hex(0x5B3FC4)),
                   Shape::RoundedRect({0.3f, 0.3f}, 0.06f, Color::Hex(0xF7C948)).At({-0.17f, 0.17f}),
                   Shape::RoundedRect({0.3f, 0.3f}, 0.06f, Color::Hex(0x22A79A)).At({0.17f, 0.17f}),
                   Shape::RoundedRect({0.3f, 0.3f}, 0.06f, Color::Hex(0xF0609E)).At({-0.17f, -0.17f}),
                   Shape::RoundedRect({0.3f, 0.3f}, 0.06f, kWhite).At({0.17f, -0.17f})};
    // The order here is the order of the list a caller receives.
    return {rocket, marble, puzzle};
}

}  // namespace cp::Icons
