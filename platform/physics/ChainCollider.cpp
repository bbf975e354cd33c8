/*
 * Hands its points and loop flag to the builder as a single chain; changing either rebuilds the
 * shapes.
 */
#include "platform/physics/ChainCollider.h"

#include "platform/physics/ShapeBuilder.h"

namespace cp {

void ChainCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rebuild();
}

void ChainCollider::SetLoop(bool loop) {
    loop_ = loop;
    Rebuild();
}

void ChainCollider::AddShapes(ShapeBuilder& builder) const { builder.Chain(points_, loop_); }

}  // namespace cp
