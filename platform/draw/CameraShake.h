#pragma once
#include "platform/core/Component.h"
#include "platform/base/Vec2.h"

namespace cp {

// Shakes the scene's main camera on game time: a random offset within
// `amplitude` world units that dies away over `duration` seconds.
class CameraShake : public Component {
public:
    void Shake(float duration, float amplitude);
    bool Shaking() const { return remaining_ > 0; }

    void Update() override;
    void OnDisable() override;

private:
    void SetOffset(Vec2 offset);

    float duration_ = 0;
    float remaining_ = 0;
    float amplitude_ = 0;
};

}  // namespace cp
