#include "games/common/FollowCamera.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/Camera.h"

namespace cp {

Object* FollowCamera::CameraObject() const {
    Camera* camera = scene().MainCamera();
    return camera ? &camera->object() : nullptr;
}

void FollowCamera::ResetView() {
    if (Object* camera = CameraObject()) camera->SetPosition({0, 0});
}

Vec2 FollowCamera::ViewCentre() const {
    Object* camera = CameraObject();
    Vec2 at = camera ? camera->Position() : Vec2{};
    if (Object* pace = target.Get()) {
        Vec2 p = pace->Position();
        if (followX) at.x = p.x;
        if (followY) at.y = p.y;
    }
    return at;
}

void FollowCamera::LateUpdate() {
    if (Object* camera = CameraObject(); camera && target) camera->SetPosition(ViewCentre());
}

}  // namespace cp
