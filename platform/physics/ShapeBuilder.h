#pragma once
// Platform-private: colliders describe their shapes through this.
#include <vector>

#include "platform/base/Affine.h"
#include "platform/physics/Box2DBridge.h"

namespace cp {

// Turns a collider's outline, given in its object's local units, into fixtures
// on a body: through the object's world scale and its offset from the body.
class ShapeBuilder {
public:
    ShapeBuilder(b2Body& body, const b2FixtureDef& def, const Affine& toBody, std::vector<b2Fixture*>& out);

    // Concave outlines are cut into convex pieces; skin rounds the corners outwards.
    void Polygon(const std::vector<Vec2>& outline, float skin = 0);
    void Circle(Vec2 centre, float radius);
    // Two-sided segments between consecutive points.
    void Edges(const std::vector<Vec2>& points);
    // One-sided: solid on the right of the direction of travel.
    void Chain(const std::vector<Vec2>& points, bool loop);

private:
    float Scale() const;
    std::vector<Vec2> ToBody(const std::vector<Vec2>& points) const;
    std::vector<b2Vec2> WeldedB2(const std::vector<Vec2>& points, bool loop) const;
    void Add(const b2Shape& shape);

    b2Body& body_;
    b2FixtureDef def_;
    Affine toBody_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace cp
