#include "services/ShakeTransform.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace cp {

void ShakeTransform::StartShake(float time, float amount) {
    shakeDuration = time;
    shakeAmount = amount;
    enaShake = true;
    // The shake removes itself afterwards, as a one-off effect.
    delayExecuter.Execute(2, [this](const DelayExecuter::Parameters&) { object().RemoveComponent(this); });
}

void ShakeTransform::Update() {
    if (!enaShake) return;
    if (shakeDuration > 0) {
        Random& rnd = engine().random();
        // A random point inside the circle of radius shakeAmount.
        float angle = rnd.Range(0.0f, 360.0f), radius = shakeAmount * std::sqrt(rnd.Value());
        object().SetLocalPosition(originalPos_ + Vec2::FromAngle(angle) * radius);
        shakeDuration -= time().deltaTime * decreaseFactor;
    } else {
        enaShake = false;
        object().SetLocalPosition(originalPos_);
    }
}

}  // namespace cp
