#pragma once
#include <deque>

#include "platform/draw/Renderer.h"
#include "platform/base/Vec2.h"

namespace cp {

// A ribbon left behind a moving object: each point lives `time` seconds of
// game time while the ribbon narrows and fades from start to end values.
class TrailRenderer : public Renderer {
public:
    float time = 0.4f;
    float startWidth = 0.2f;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float minVertexDistance = 0.05f;
    bool emitting = true;

    // Forgets the ribbon (after a teleport, for instance).
    void Clear() { points_.clear(); }
    size_t PointCount() const { return points_.size(); }

    void OnEnable() override { Clear(); }
    void LateUpdate() override;

protected:
    void Draw(DrawList& list) override;
    Affine DrawSpace() const override { return {}; }

private:
    struct Point {
        Vec2 pos;
        double born;
    };
    std::deque<Point> points_;
};

}  // namespace cp
