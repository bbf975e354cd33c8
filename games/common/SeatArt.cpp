/*
 * Draws pieces from vector shapes in the colours SeatStyle gives a seat; Bar and Mallet both
 * finish with Mark, so the symbol lies over the body.
 */
#include "games/common/SeatArt.h"

#include <algorithm>

#include "platform/base/SeatStyle.h"

namespace cp {

Shape SeatArt::Mark(int seat, float r, Color fill, Color outline) {
    float w = 0.14f * r;
    switch (SeatStyle::Of(seat).mark) {
        case SeatStyle::Mark::CIRCLE: return Shape::Circle(r, fill).Outline(outline, w);
        case SeatStyle::Mark::SQUARE:
            return Shape::RoundedRect({1.6f * r, 1.6f * r}, 0.15f * r, fill).Outline(outline, w);
        case SeatStyle::Mark::TRIANGLE:
            // The corners sit on the circle of radius r: 0.87 and 0.5 are about the sine and
            // cosine of 60 degrees, which makes the triangle equilateral.
            return Shape::Polygon({{0, r}, {-0.87f * r, -0.5f * r}, {0.87f * r, -0.5f * r}}, fill).Outline(outline, w);
        case SeatStyle::Mark::DIAMOND:
            return Shape::Polygon({{0, r}, {-0.8f * r, 0}, {0, -r}, {0.8f * r, 0}}, fill).Outline(outline, w);
    }
    // Reached only when the mark matches none of the cases above.
    return Shape::Circle(r, fill);
}

Picture SeatArt::Bar(int seat, Vec2 size) {
    const SeatStyle& s = SeatStyle::Of(seat);
    // The shorter side sets the mark: a 2 by 0.5 bar gets 0.17, about 0.34 across, which fits
    // inside.
    float mark = 0.34f * std::min(size.x, size.y);
    return Picture{Shape::Capsule(size, s.light).Gradient(s.color, -90).Outline(s.dark, kOutline),
                   Mark(seat, mark, Color::White(), s.dark)};
}

Picture SeatArt::Mallet(int seat, float radius) {
    const SeatStyle& s = SeatStyle::Of(seat);
    return Picture{Shape::Circle(radius, s.color).Outline(s.dark, kOutline),
                   Shape::Circle(0.72f * radius, s.light).Gradient(s.color).Outline(s.dark, 0.5f * kOutline),
                   Mark(seat, 0.38f * radius, Color::White(), s.dark)};
}

}  // namespace cp
