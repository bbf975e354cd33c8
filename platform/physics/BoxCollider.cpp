/*
 * Builds one four-cornered polygon about the object's origin from a size and an edge radius; each
 * setter rebuilds the shapes.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/ShapeBuilder.h"

namespace cp {

void BoxCollider::SetSize(Vec2 size) {
    size_ = size;
    Rebuild();
}

void BoxCollider::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    Rebuild();
}

void BoxCollider::AddShapes(ShapeBuilder& builder) const {
    // Half extents: a size of 4 by 2 puts the corners at x = ±2 and y = ±1.
    Vec2 h = size_ / 2;
    builder.Polygon({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, edgeRadius_);
}

}  // namespace cp
