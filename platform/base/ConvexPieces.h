#pragma once
#include <cstddef>
#include <vector>

#include "platform/base/Vec2.h"

namespace cp {

// Cuts a simple polygon (either winding) into counter-clockwise convex pieces
// of at most maxVertices corners: a convex outline into fans around its first
// corner, a concave one into triangles by ear clipping. Corners closer than
// weld are merged and pieces thinner than that dropped, as Box2D would reject them.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline, size_t maxVertices, float weld);

// Positive for counter-clockwise outlines.
float SignedArea(const std::vector<Vec2>& outline);

}  // namespace cp
