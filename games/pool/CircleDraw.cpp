/*
 * Sizes a line renderer once on waking, then rewrites its points around the object on each update,
 * so the circle follows it.
 */
#include "games/pool/CircleDraw.h"

#include <cmath>

#include "platform/core/Object.h"

namespace cp {

void CircleDraw::Awake() {
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
    // A theta_scale of 0.01 gives floor(628.3) + 1 = 629 points.
    size = int(std::floor(2 * kPi / theta_scale)) + 1;
    if (LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(size_t(size));
}

void CircleDraw::Update() {
    LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    Vec2 centre = object().Position();
    for (int k = 0; k < size; ++k) {
        float a = float(k + 1) * 2 * kPi * theta_scale;
        line->SetPosition(size_t(k), centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
}

}  // namespace cp
