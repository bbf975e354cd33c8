/*
 * Holds a polygon outline, rebuilds when it is replaced and passes it to the shape builder.
 */
#include "platform/physics/PolygonCollider.h"

#include "platform/physics/ShapeBuilder.h"

namespace cp {

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rebuild();
}

void PolygonCollider::AddShapes(ShapeBuilder& builder) const { builder.Polygon(points_); }

}  // namespace cp
