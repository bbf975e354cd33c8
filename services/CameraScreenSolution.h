#pragma once
#include "platform/draw/Camera.h"
#include "platform/core/Component.h"

namespace cp {

// Picks the camera's half-height from the screen's proportions.
class CameraScreenSolution : public Component {
public:
    Handle<Camera> cam;
    bool maintainWidth = true;
    float size16_9 = 6.6f;
    float size18_9 = 7.3f;
    float otherSize = 7.7f;

    void Awake() override;
    void Update() override;
    // Short side over long side of a width x height screen.
    float SizeFor(Vec2 screen) const;
};

}  // namespace cp
