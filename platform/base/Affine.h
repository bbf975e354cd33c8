/*
 * Composes, applies and inverts 2D transforms held as two axis columns and an offset; points take
 * the offset, vectors do not.
 */
#pragma once
#include "platform/base/Vec2.h"

namespace cp {

// 2D affine map: p' = [a c; b d] p + t.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 t;

    static Affine TRS(Vec2 pos, float degrees, Vec2 scale) {
        return Axes(pos, Vec2::FromAngle(degrees), Vec2::FromAngle(degrees + 90.0f), scale);
    }
    // TRS from the unit axes of its rotation.
    static Affine Axes(Vec2 pos, Vec2 xAxis, Vec2 yAxis, Vec2 scale) {
        return {xAxis.x * scale.x, xAxis.y * scale.x, yAxis.x * scale.y, yAxis.y * scale.y, pos};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // Applies `o` first, then this map, so a parent stands on the left of its child.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, Apply(o.t)};
    }
    Affine Inverse() const {
        float det = a * d - b * c;
        if (det == 0) det = 1e-9f;
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, {-(ia * t.x + ic * t.y), -(ib * t.x + id * t.y)}};
    }
    float RotationDegrees() const { return Vec2::Angle({a, b}); }
    Vec2 Scale() const {
        float sx = Vec2{a, b}.Length();
        // The determinant carries any mirroring into y: a scale of (-2, 3) reads back as (2, -3),
        // with the rotation turned by 180 degrees.
        float det = a * d - b * c;
        return {sx, sx > 0 ? det / sx : 0};
    }
};

}  // namespace cp
