/*
 * Sets the orthographic size each frame from the output's proportions while maintainWidth is on.
 */
#include "services/CameraScreenSolution.h"

#include "platform/core/Engine.h"
#include "platform/draw/RenderBackend.h"
#include "platform/core/Object.h"

namespace cp {

void CameraScreenSolution::Awake() {
    if (!cam) cam = GetComponent<Camera>();
}

float CameraScreenSolution::SizeFor(Vec2 screen) const {
    float ratio = screen.y > 0 ? screen.x / screen.y : 1;
    // Landscape is folded onto portrait: 1920 x 1080 gives 1.78, then 0.5625, and so size16_9.
    if (ratio > 1) ratio = 1 / ratio;
    if (ratio >= 0.56f) return size16_9;
    if (ratio >= 0.5f && ratio <= 0.51f) return size18_9;
    return otherSize;
}

void CameraScreenSolution::Update() {
    if (!maintainWidth) return;
    if (Camera* c = cam.Get()) c->orthographicSize = SizeFor(engine().render().OutputSize());
}

}  // namespace cp
