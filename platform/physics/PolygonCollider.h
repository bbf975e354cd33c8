#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace cp {

// A filled outline of any winding. Concave outlines are cut into triangles,
// convex ones of more than eight corners into fans; it must not cross itself.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void AddShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace cp
