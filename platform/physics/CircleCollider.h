#pragma once
#include "platform/physics/Collider.h"

namespace cp {

// A circle on the object (plus the offset); under a non-uniform scale it takes the larger axis.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void AddShapes(ShapeBuilder& builder) const override;

private:
    float radius_;
};

}  // namespace cp
