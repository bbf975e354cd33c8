/*
 * Keeps a queue of timed positions, oldest first, and draws it as one stroke. LateUpdate drops
 * expired points from the front and adds or moves the newest at the back; Draw turns age into
 * width and colour.
 */
#include "platform/draw/TrailRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/draw/DrawList.h"
#include "platform/core/Object.h"

namespace cp {

void TrailRenderer::LateUpdate() {
    // Qualified because the field `time` hides the inherited clock accessor.
    double now = Component::time().time;
    while (!points_.empty() && now - points_.front().born > double(time)) points_.pop_front();
    if (!emitting) return;
    Vec2 here = object().Position();
    // The newest point rides with the object until it has moved far enough to leave one behind.
    if (points_.size() >= 2 && Vec2::Distance(points_[points_.size() - 2].pos, here) < minVertexDistance)
        points_.back() = {here, now};
    else
        points_.push_back({here, now});
}

void TrailRenderer::Draw(DrawList& list) {
    if (points_.size() < 2 || time <= 0) return;
    double now = Component::time().time;
    std::vector<StrokePoint> stroke;
    stroke.reserve(points_.size());
    for (const Point& p : points_) {
        // With the default values, a point 0.1 s old has age 0.25 and width 0.15.
        float age = std::clamp(float(now - p.born) / time, 0.0f, 1.0f);
        stroke.push_back({p.pos, startWidth + (endWidth - startWidth) * age, Color::Lerp(startColor, endColor, age)});
    }
    list.Stroke(stroke);
}

}  // namespace cp
