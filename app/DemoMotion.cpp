/*
 * Takes the position from absolute clock time, so the path builds up no error, while the spin adds
 * up frame by frame.
 */
#include "app/DemoMotion.h"

#include <cmath>

#include "platform/time/Clock.h"
#include "platform/core/Object.h"

namespace cp {

void DemoMotion::Update() {
    float t = float(time().time);
    object().SetPosition(centre + Vec2{radii.x * std::sin(frequency.x * t), radii.y * std::sin(frequency.y * t)});
    object().SetLocalRotation(object().LocalRotation() + spin * time().deltaTime);
}

}  // namespace cp
