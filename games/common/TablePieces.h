#pragma once
#include <string>

#include "platform/draw/Picture.h"
#include "platform/base/Vec2.h"

namespace cp {

class Object;
class Glow;
class ShapeRenderer;
class TrailRenderer;

// Building blocks of a game's table in the world, for its template.
class TablePieces {
public:
    // A child placed in its parent's units.
    static Object* Place(Object& parent, const std::string& name, Vec2 local, float degrees = 0);
    // A picture on the object, drawn in that sorting layer.
    static ShapeRenderer* Paint(Object& o, int layer, Picture picture);
    // A streak behind a moving piece, `width` wide, fading from `color` over `seconds`.
    static TrailRenderer* Trail(Object& o, int layer, float seconds, float width, Color color);
    // A soft light around a piece.
    static Glow* Halo(Object& o, int layer, float radius, Color color);
    // A table's field of `halfSize` split down the middle, each half the field's blue with a
    // faint `tint` of its seat's colour mixed in. Mixed here and drawn opaque, the halves cost a
    // software rasteriser far less than a field under two translucent layers.
    static void AddSplitField(Picture& picture, Vec2 halfSize, int leftSeat, int rightSeat, float tint);
};

}  // namespace cp
