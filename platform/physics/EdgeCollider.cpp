/*
 * Hands its points to the builder as separate edges; new points rebuild the shapes.
 */
#include "platform/physics/EdgeCollider.h"

#include "platform/physics/ShapeBuilder.h"

namespace cp {

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rebuild();
}

void EdgeCollider::AddShapes(ShapeBuilder& builder) const { builder.Edges(points_); }

}  // namespace cp
