/*
 * Adds the camera's half extents to its position, or assumes a half height of 5 around the origin
 * without a camera.
 */
#include "games/flapcore/ScreenBound.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/Camera.h"

namespace cp {

Vec2 ScreenBound(const Scene& scene) {
    Camera* cam = scene.MainCamera();
    if (!cam) return {5 * Camera::kAspect, 5};
    Vec2 c = cam->object().Position();
    return {c.x + cam->HalfWidth(), c.y + cam->orthographicSize};
}

}  // namespace cp
