#pragma once
#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/draw/Renderer.h"

namespace cp {

// A line through points (bowstrings, aim lines, circles drawn as lines), in
// the renderer's colour. Points are world positions unless `worldSpace` is off.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> points;
    float width = 0.08f;
    bool loop = false;
    bool worldSpace = true;
    LineJoin join = LineJoin::ROUND;
    LineCap cap = LineCap::ROUND;

    void SetPositionCount(size_t n) { points.resize(n); }
    void SetPosition(size_t i, Vec2 p);

protected:
    void Draw(DrawList& list) override;
    Affine DrawSpace() const override;
};

}  // namespace cp
