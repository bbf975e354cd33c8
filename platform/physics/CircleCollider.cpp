/*
 * Builds one circle about the object's origin; a new radius rebuilds the shapes.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/physics/ShapeBuilder.h"

namespace cp {

void CircleCollider::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

void CircleCollider::AddShapes(ShapeBuilder& builder) const { builder.Circle({0, 0}, radius_); }

}  // namespace cp
