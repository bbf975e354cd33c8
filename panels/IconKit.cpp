/*
 * Builds small game pieces from plain shapes: a ball, a tank and a stick figure whose limbs come
 * from Stick. Results are returned by value, and a later shape covers an earlier one, so Add(a, b)
 * lays b over a.
 */
#include "panels/IconKit.h"

#include <vector>

namespace cp::IconKit {

Shape Out(Shape s) { return s.Outlined(0.03f); }

// The thickness is added to the length because the round ends are part of the capsule; this puts
// the cap centres on a and b.
Shape Stick(Vec2 a, Vec2 b, float t, Color c) {
    Vec2 d = b - a;
    return Shape::Capsule({d.Length() + t, t}, c).At((a + b) * 0.5f, Vec2::Angle(d));
}

Picture Ball(Color c, float r, Vec2 at) {
    std::vector<Vec2> pentagon;
    for (int i = 0; i < 5; ++i) pentagon.push_back(at + Vec2::FromAngle(90 + 72.0f * i) * (r * 0.38f));
    Picture p{Out(Shape::Circle(r, c).At(at)), Shape::Polygon(pentagon, kInk)};
    // The spots start at 126 = 90 + 36 degrees, midway between the pentagon's corners, and reach
    // 0.78r + 0.16r = 0.94r, inside the rim.
    for (int i = 0; i < 5; ++i)
        p.shapes.push_back(Shape::Circle(r * 0.16f, kInk).At(at + Vec2::FromAngle(126 + 72.0f * i) * (r * 0.78f)));
    return p;
}

Picture Tank(Color c, float turret) {
    return {Out(Shape::RoundedRect({0.76f, 0.2f}, 0.1f, Color::Hex(0x4A5280))).At({0, -0.24f}),
            Out(Shape::RoundedRect({0.66f, 0.26f}, 0.06f, c)).At({0, -0.04f}),
            Out(Shape::Circle(0.16f, c)).At({-0.02f, 0.12f}),
            Out(Shape::RoundedRect({0.4f, 0.09f}, 0.04f, c.Darker(0.2f))).At({0.18f, 0.22f}, turret)};
}

Picture Stickman(Color c, Vec2 at) {
    return {Shape::Circle(0.09f, c).At(at + Vec2{0, 0.3f}), Stick(at + Vec2{0, 0.2f}, at + Vec2{0, -0.08f}, 0.06f, c),
            Stick(at + Vec2{0, -0.08f}, at + Vec2{-0.12f, -0.32f}, 0.06f, c),
            Stick(at + Vec2{0, -0.08f}, at + Vec2{0.12f, -0.32f}, 0.06f, c),
            Stick(at + Vec2{0, 0.12f}, at + Vec2{0.16f, 0.02f}, 0.06f, c)};
}

Picture Add(Picture a, const Picture& b) {
    for (const Shape& s : b.shapes) a.shapes.push_back(s);
    return a;
}

}  // namespace cp::IconKit
