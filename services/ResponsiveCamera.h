#pragma once
#include "platform/draw/Camera.h"
#include "platform/core/Component.h"

namespace cp {

// Uses one camera for a tall screen and another for a wide one, following the
// window's shape as it changes.
class ResponsiveCamera : public Component {
public:
    Handle<Camera> PortraitCamera;
    Handle<Camera> LandscapeCamera;

    void Update() override;

private:
    void Use(Camera* cam, bool on);
};

}  // namespace cp
