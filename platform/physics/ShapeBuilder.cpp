/*
 * Builds Box2D fixtures on one body from outlines in an object's local units. Polygon, Circle,
 * Edges and Chain each carry their points through toBody_, fill a b2Shape and pass it to Add,
 * which creates the fixture from the shared def_ and appends it to the caller's list. An outline
 * that collapses below Box2D's slop adds nothing to that list.
 */
#include "platform/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/base/ConvexPieces.h"
#include "platform/base/Log.h"

namespace cp {

ShapeBuilder::ShapeBuilder(b2Body& body, const b2FixtureDef& def, const Affine& toBody, std::vector<b2Fixture*>& out)
    : body_(body), def_(def), toBody_(toBody), out_(out) {}

// The longer of the two transformed axes, since a circle's radius cannot stretch unevenly: under a
// scale of 2 by 3 a radius of 1 becomes 3.
float ShapeBuilder::Scale() const {
    return std::max(Vec2{toBody_.a, toBody_.b}.Length(), Vec2{toBody_.c, toBody_.d}.Length());
}

std::vector<Vec2> ShapeBuilder::ToBody(const std::vector<Vec2>& points) const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(toBody_.Apply(p));
    return out;
}

// CreateFixture clones the shape, so callers may pass one that lives on their stack.
void ShapeBuilder::Add(const b2Shape& shape) {
    def_.shape = &shape;
    out_.push_back(body_.CreateFixture(&def_));
}

void ShapeBuilder::Polygon(const std::vector<Vec2>& outline, float skin) {
    auto pieces = ConvexPieces(ToBody(outline), b2_maxPolygonVertices, b2_linearSlop);
    if (pieces.empty()) Log::Warning("Polygon collider too small or degenerate; it has no shape");
    for (auto& piece : pieces) {
        std::vector<b2Vec2> corners;
        for (Vec2 p : piece) corners.push_back(ToB2(p));
        b2PolygonShape shape;
        shape.Set(corners.data(), int32(corners.size()));
        // Added after Set, on top of the radius Box2D gives polygons; the skin is in local units,
        // hence the scaling.
        shape.m_radius += skin * Scale();
        Add(shape);
    }
}

void ShapeBuilder::Circle(Vec2 centre, float radius) {
    float r = radius * Scale();
    if (r <= b2_linearSlop) {
        Log::Warning("Circle collider too small; it has no shape");
        return;
    }
    b2CircleShape shape;
    shape.m_p = ToB2(toBody_.Apply(centre));
    shape.m_radius = r;
    Add(shape);
}

// Box2D needs its edges longer than its slop.
std::vector<b2Vec2> ShapeBuilder::WeldedB2(const std::vector<Vec2>& points, bool loop) const {
    std::vector<b2Vec2> out;
    for (Vec2 p : ToBody(points))
        if (out.empty() || Vec2::Distance(p, FromB2(out.back())) > b2_linearSlop) out.push_back(ToB2(p));
    while (loop && out.size() > 1 && b2Distance(out.front(), out.back()) <= b2_linearSlop) out.pop_back();
    return out;
}

void ShapeBuilder::Edges(const std::vector<Vec2>& points) {
    auto v = WeldedB2(points, false);
    // Written as i + 1 < size because size - 1 would wrap around for an empty list.
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        b2EdgeShape shape;
        shape.SetTwoSided(v[i], v[i + 1]);
        Add(shape);
    }
}

void ShapeBuilder::Chain(const std::vector<Vec2>& points, bool loop) {
    auto v = WeldedB2(points, loop);
    // Counted after welding, so four points with two coinciding neighbours still make a loop of
    // three.
    if (v.size() < (loop ? 3u : 2u)) {
        Log::Warning("Chain collider needs more points; it has no shape");
        return;
    }
    b2ChainShape shape;
    if (loop) {
        // CreateLoop joins last to first itself; WeldedB2 has already dropped a repeated closing
        // point.
        shape.CreateLoop(v.data(), int32(v.size()));
    } else {
        // Ghost corners straight on, so the ends collide like the middle.
        b2Vec2 before = v.front() + (v.front() - v[1]), after = v.back() + (v.back() - v[v.size() - 2]);
        shape.CreateChain(v.data(), int32(v.size()), before, after);
    }
    Add(shape);
}

}  // namespace cp
