#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/base/Vec2.h"

namespace cp {

// Conveyor movement: slides left (or up) and wraps round to the other limit.
class RepeatMovement : public Component {
public:
    enum class Direction : int32_t { VERTICAL = 0, HORIZONTAL = 1 };

    Direction direction = Direction::HORIZONTAL;
    Vec2 leftLimit, rightLimit, topLimit, bottomLimit;
    float movementSpeed = 2;

    void Update() override;
};

}  // namespace cp
