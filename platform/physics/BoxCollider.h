#pragma once
#include "platform/physics/Collider.h"

namespace cp {

// A box centred on the object (plus the offset), rounded outwards by the edge radius.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

protected:
    void AddShapes(ShapeBuilder& builder) const override;

private:
    Vec2 size_;
    float edgeRadius_ = 0;
};

}  // namespace cp
