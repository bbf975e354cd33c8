/*
 * Builds the pool table's pictures as lists of flat shapes laid from the bottom up, so the order
 * within a list matters. The functions keep no state and share a small palette, which ties
 * cushions and pockets to the table's colours. Ball details are fractions of the radius, so they
 * keep their proportions at other sizes.
 */
#include "games/pool/PoolArt.h"

#include "games/common/SeatArt.h"
#include "platform/base/SeatStyle.h"

namespace cp::PoolArt {

namespace {
const Color kRail = Color::Hex(0x3A2F55), kRailDark = Color::Hex(0x261E3B);
const Color kCloth = Color::Hex(0x1F7A6E), kClothDark = Color::Hex(0x145349);
const Color kCushion = Color::Hex(0x125045);
const Color kSight = Color::Hex(0xE8E1F5, 0.8f);
constexpr float kRailWidth = 0.32f;
}  // namespace

Picture Table(Vec2 half, float depth) {
    // `half` stops at the cushions' playing edge, so their depth is added on both sides: half.x 4
    // with depth 0.25 gives a cloth 8.5 wide, 9.14 with the rail.
    Vec2 cloth = (half + Vec2{depth, depth}) * 2;
    Vec2 rail = cloth + Vec2{2 * kRailWidth, 2 * kRailWidth};
    Picture p{Shape::RoundedRect(rail + Vec2{0.12f, 0.12f}, 0.5f, kRailDark),
              Shape::RoundedRect(rail, 0.45f, kRail).Gradient(kRailDark).Outline(kRailDark.Darker(0.3f), 0.05f),
              Shape::Rect(cloth, kCloth).RadialGradient(kClothDark)};
    // Sights on the rail, and the head and foot spots.
    for (int k = -3; k <= 3; ++k) {
        // Skipping the middle step leaves the centre of the top and bottom rails bare.
        if (k == 0) continue;
        float x = half.x * float(k) / 4;
        for (float y : {-1.0f, 1.0f}) p.shapes.push_back(Shape::Circle(0.05f, kSight).At({x, y * (cloth.y / 2 + kRailWidth / 2)}));
    }
    for (int k = -1; k <= 1; ++k)
        for (float x : {-1.0f, 1.0f})
            p.shapes.push_back(Shape::Circle(0.05f, kSight).At({x * (cloth.x / 2 + kRailWidth / 2), half.y * float(k) / 2}));
    for (float x : {-half.x / 2, half.x / 2}) p.shapes.push_back(Shape::Circle(0.06f, Color::White().WithAlpha(0.25f)).At({x, 0}));
    return p;
}

Picture Cushion(const std::vector<Vec2>& outline, Vec2 a, Vec2 b) {
    Vec2 along = b - a;
    // The lip is as long as the edge, centred on its midpoint and turned to its direction, so
    // sloping edges fit too.
    return {Shape::Polygon(outline, kCushion).Outline(kClothDark.Darker(0.2f), 0.03f),
            Shape::Capsule({along.Length(), 0.06f}, Color::White().WithAlpha(0.2f)).At((a + b) * 0.5f, Vec2::Angle(along))};
}

Picture Pocket(float radius) {
    return {Shape::Circle(radius + 0.06f, kRailDark), Shape::Circle(radius, Color::Hex(0x07080F)).RadialGradient(Color::Hex(0x161827))};
}

Picture GroupBall(int seat, float r) {
    const SeatStyle& s = SeatStyle::Of(seat);
    // The highlight reaches about 0.60r + 0.22r = 0.82r from the centre, so it stays inside the
    // ball.
    return {Shape::Circle(r, s.color).RadialGradient(s.dark).Outline(s.dark, 0.025f),
            SeatArt::Mark(seat, 0.42f * r, Color::White(), s.dark),
            Shape::Circle(0.22f * r, Color::White().WithAlpha(0.35f)).At({-0.4f * r, 0.45f * r})};
}

Picture BlackBall(float r) {
    return {Shape::Circle(r, Color::Hex(0x2A2E45)).RadialGradient(Color::Hex(0x0B0C18)).Outline(Color::Black(), 0.025f),
            Shape::Circle(0.45f * r, Color::White()),
            Shape::Circle(0.22f * r, Color::White().WithAlpha(0.3f)).At({-0.4f * r, 0.45f * r})};
}

Picture WhiteBall(float r) {
    return {Shape::Circle(r, Color::White()).RadialGradient(Color::Hex(0xC9D0E6)).Outline(Color::Hex(0x8A93C0), 0.025f),
            Shape::Circle(0.22f * r, Color::White()).At({-0.4f * r, 0.45f * r})};
}

Picture BallShadow(float r) { return {Shape::Circle(r * 1.02f, Color(0, 0, 0, 0.32f))}; }

Picture Ring() { return {Shape::Ring(0.2f, 0.165f, Color::White())}; }

Picture AimArrow(float r) {
    // Built along negative x, because positive x is turned to the finger. For r 0.25 the tip lies
    // at -0.87.
    float tip = -(r + 0.62f), back = -(r + 0.3f);
    return {Shape::Polygon({{tip, 0}, {back, 0.16f}, {back + 0.07f, 0}, {back, -0.16f}}, Color::White().WithAlpha(0.9f))
                .Outline(Color::Hex(0x1E2240, 0.6f), 0.02f)};
}

Picture PullBar() {
    // The narrow end sits on the origin, so stretching along y lengthens the bar away from there.
    return {Shape::Polygon({{-0.03f, 0}, {0.03f, 0}, {0.055f, 0.5f}, {-0.055f, 0.5f}}, Color::Hex(0xF2D29B))
                .Gradient(Color::Hex(0x9C6B3F), 90)
                .Outline(Color::Hex(0x5C3B1E), 0.015f)};
}

}  // namespace cp::PoolArt
