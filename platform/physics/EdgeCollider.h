#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace cp {

// A line through the points that collides on both sides; it has no area, so
// it can only meet bodies with area.
class EdgeCollider final : public Collider {
public:
    explicit EdgeCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void AddShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace cp
