/*
 * Moves the object along one axis at constant speed and wraps it to the opposite limit.
 */
#include "services/RepeatMovement.h"

#include "platform/core/Object.h"

namespace cp {

void RepeatMovement::Update() {
    Vec2 p = object().Position();
    float step = movementSpeed * time().deltaTime;
    if (direction == Direction::HORIZONTAL) {
        p.x -= step;
        // The overshoot is dropped: with limits -5 and 5, x = -5.03 becomes exactly 5.
        if (p.x < leftLimit.x) p.x = rightLimit.x;
    } else {
        p.y += step;
        if (p.y > topLimit.y) p.y = bottomLimit.y;
    }
    object().SetPosition(p);
}

}  // namespace cp
