#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/base/Vec2.h"
#include "services/DelayExecuter.h"

namespace cp {

// Shakes its object around where it stood, then puts it back exactly there.
class ShakeTransform : public Component {
public:
    float shakeDuration = 0;
    float shakeAmount = 0.2f;
    float decreaseFactor = 1;
    bool enaShake = false;

    void OnEnable() override { originalPos_ = object().LocalPosition(); }
    void Update() override;
    void StartShake() { StartShake(0.1f, 0.2f); }
    void StartShake(float time, float amount);

private:
    Vec2 originalPos_;
    DelayExecuter delayExecuter{this};
};

}  // namespace cp
