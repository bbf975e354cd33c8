#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace cp {

// A smooth one-sided line through the points (bodies slide over its corners
// without catching). It is solid on the right of the direction of travel: run
// a floor from right to left, and a loop counter-clockwise to keep bodies out
// or clockwise to keep them in.
class ChainCollider final : public Collider {
public:
    explicit ChainCollider(std::vector<Vec2> points = {}, bool loop = false)
        : points_(std::move(points)), loop_(loop) {}

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

protected:
    void AddShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vec2> points_;
    bool loop_;
};

}  // namespace cp
