/*
 * Copies the target's x in the late update and keeps its own y; without a target it stays put.
 */
#include "games/imposterrun/CameraController.h"

#include "platform/core/Object.h"

namespace cp {

void CameraController::LateUpdate() {
    Object* target = targetObject.Get();
    if (!target) return;
    object().SetPosition({target->Position().x, object().Position().y});
}

}  // namespace cp
