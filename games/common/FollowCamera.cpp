/*
 * Moves the main camera to a pace object's position, axis by axis, and puts it back at the origin
 * when asked or when the component is destroyed. Follow does nothing while the camera or the
 * target is absent.
 */
#include "games/common/FollowCamera.h"

#include "platform/base/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/Camera.h"

namespace cp {

void FollowCamera::Follow() {
    Camera* cam = scene().MainCamera();
    Object* pace = target.Get();
    if (!cam || !pace) return;
    Vec2 view = cam->object().Position();
    Vec2 at = pace->Position();
    // With alongX off and alongY on, a view at (0, 3) and a target at (2, 7) give (0, 7).
    cam->object().SetPosition({alongX ? at.x : view.x, alongY ? at.y : view.y});
}

void FollowCamera::ResetView() {
    Camera* cam = scene().MainCamera();
    if (!cam) {
        Log::Error("FollowCamera: no main camera to put back at (0, 0)");
        return;
    }
    cam->object().SetPosition({0, 0});
}

}  // namespace cp
