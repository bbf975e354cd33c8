#pragma once
#include <cstdint>

#include "platform/draw/Camera.h"
#include "platform/core/Component.h"

namespace cp {

// Keeps a wall or goal on one edge of the screen, whatever the screen's shape.
class ScreenBorder : public Component {
public:
    enum class Position : int32_t { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

    Handle<Camera> cam;
    Vec2 screenBounds;
    Position position = Position::TOP;
    bool isCenter = true;

    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace cp
