/*
 * Shortcuts that put a table together piece by piece: Place makes the child object, and Paint,
 * Trail and Halo each add one drawing component to an object and hand it back for further
 * settings. AddSplitField works on a Picture alone, so its shapes have to be added before Paint
 * takes that picture over.
 */
#include "games/common/TablePieces.h"

#include "platform/core/Object.h"
#include "platform/draw/Glow.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/base/SeatStyle.h"

namespace cp {

Object* TablePieces::Place(Object& parent, const std::string& name, Vec2 local, float degrees) {
    Object* o = parent.CreateChild(name);
    o->SetLocalPosition(local);
    o->SetLocalRotation(degrees);
    return o;
}

ShapeRenderer* TablePieces::Paint(Object& o, int layer, Picture picture) {
    auto* r = o.AddComponent<ShapeRenderer>();
    r->sortingLayer = layer;
    r->picture = std::move(picture);
    return r;
}

TrailRenderer* TablePieces::Trail(Object& o, int layer, float seconds, float width, Color color) {
    auto* trail = o.AddComponent<TrailRenderer>();
    trail->sortingLayer = layer;
    trail->time = seconds;
    trail->startWidth = width;
    trail->startColor = color;
    // The same colour at alpha 0, so the streak keeps its hue while it fades.
    trail->endColor = color.WithAlpha(0);
    return trail;
}

Glow* TablePieces::Halo(Object& o, int layer, float radius, Color color) {
    auto* glow = o.AddComponent<Glow>();
    glow->sortingLayer = layer;
    glow->radius = radius;
    glow->color = color;
    return glow;
}

void TablePieces::AddSplitField(Picture& picture, Vec2 halfSize, int leftSeat, int rightSeat, float tint) {
    const Color top = Color::Hex(0x2C3358), bottom = Color::Hex(0x252B4D);
    // The left half runs a little under the right one, so no seam shows where they meet.
    constexpr float kOverlap = 0.1f;
    // With a half width of 8 the left half is 8.1 wide about -3.95, from -8 to 0.1; the right one
    // runs from 0 to 8 and, added later, covers the extra strip.
    auto half = [&](int seat, float side, float overlap) {
        Color mix = SeatStyle::Of(seat).color;
        picture.shapes.push_back(Shape::Rect({halfSize.x + overlap, 2 * halfSize.y}, Color::Lerp(top, mix, tint))
                                     .Gradient(Color::Lerp(bottom, mix, tint))
                                     .At({side * (halfSize.x - overlap) / 2, 0}));
    };
    half(leftSeat, -1, kOverlap);
    half(rightSeat, 1, 0);
}

}  // namespace cp
