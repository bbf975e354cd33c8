#pragma once
#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

namespace cp {

// How a filled shape is coloured: one colour, or a two-colour gradient whose
// points are given in the same units as the shape it fills.
struct Paint {
    enum class Kind { SOLID, LINEAR, RADIAL };

    Kind kind = Kind::SOLID;
    Color color;   // the solid colour; the start of a linear gradient; the centre of a radial one
    Color color2;  // the end of a linear gradient; the rim of a radial one
    Vec2 from;     // linear: where `color` is; radial: the centre
    Vec2 to;       // linear: where `color2` is
    float radius = 0;

    Paint() = default;
    Paint(Color c) : color(c), color2(c) {}  // a colour is a solid paint

    static Paint Linear(Vec2 from, Color a, Vec2 to, Color b) {
        Paint p(a);
        p.kind = Kind::LINEAR;
        p.color2 = b;
        p.from = from;
        p.to = to;
        return p;
    }
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
        Paint p(inner);
        p.kind = Kind::RADIAL;
        p.color2 = outer;
        p.from = centre;
        p.radius = radius;
        return p;
    }

    bool IsSolid() const { return kind == Kind::SOLID; }
    Color At(Vec2 p) const;
};

}  // namespace cp
