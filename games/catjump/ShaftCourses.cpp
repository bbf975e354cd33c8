/*
 * Snaps the brick picture to whole multiples of courseHeight just below the camera, in LateUpdate
 * so that camera moves made in the frame's updates are already counted.
 */
#include "games/catjump/ShaftCourses.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/Camera.h"

namespace cp {

void ShaftCourses::LateUpdate() {
    Camera* camera = scene().MainCamera();
    if (!camera || courseHeight <= 0) return;
    float y = camera->object().Position().y;
    // With a courseHeight of 2.5, a view at 6 gives 5 and a view at -1 gives -2.5; floor keeps the
    // steps even on both sides of zero.
    object().SetPosition({0, std::floor(y / courseHeight) * courseHeight});
}

}  // namespace cp
