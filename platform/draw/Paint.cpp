/*
 * Finds a paint's colour at a point by turning the point into a fraction between two colours,
 * clamped so that both ends extend outwards.
 */
#include "platform/draw/Paint.h"

#include <algorithm>

namespace cp {

Color Paint::At(Vec2 p) const {
    float t = 0;
    switch (kind) {
        case Kind::SOLID:
            return color;
        case Kind::LINEAR: {
            // Projects p onto the gradient: from (0,0) to (4,0), p = (1,3) gives 4 / 16 = 0.25.
            // Coinciding ends give `color`.
            Vec2 d = to - from;
            float len2 = d.SqrLength();
            t = len2 > 0 ? Vec2::Dot(p - from, d) / len2 : 0;
            break;
        }
        case Kind::RADIAL:
            t = radius > 0 ? Vec2::Distance(p, from) / radius : 0;
            break;
    }
    return Color::Lerp(color, color2, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace cp
