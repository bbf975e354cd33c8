/*
 * Registers a main camera with its scene on waking and withdraws it when destroyed, unless another
 * has taken its place.
 */
#include "platform/draw/Camera.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace cp {

void Camera::Awake() {
    if (isMain) scene().SetMainCamera(this);
}

void Camera::OnDestroy() {
    if (scene().MainCamera() == this) scene().SetMainCamera(nullptr);
}

Vec2 Camera::ViewCentre() const { return object().Position() + shakeOffset; }

}  // namespace cp
