/*
 * Moves the main camera's shakeOffset to a new random point each frame and returns it to zero when
 * the time runs out or the component is disabled.
 */
#include "platform/draw/CameraShake.h"

#include <cmath>

#include "platform/draw/Camera.h"
#include "platform/time/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace cp {

void CameraShake::Shake(float duration, float amplitude) {
    duration_ = remaining_ = duration;
    amplitude_ = amplitude;
}

void CameraShake::SetOffset(Vec2 offset) {
    if (Camera* cam = scene().MainCamera()) cam->shakeOffset = offset;
}

void CameraShake::Update() {
    if (remaining_ <= 0) return;
    remaining_ -= time().deltaTime;
    if (remaining_ <= 0) return SetOffset({});
    // The square root spreads points evenly over the disc; without it they would crowd the centre.
    // With amplitude 0.4, half the time left and a random value of 0.25, r is 0.4 * 0.5 * 0.5 =
    // 0.1.
    Random& rng = engine().random();
    // Uniform in a disc, shrinking as the shake dies away.
    float r = amplitude_ * (remaining_ / duration_) * std::sqrt(rng.Value());
    SetOffset(Vec2::FromAngle(rng.Range(0.0f, 360.0f)) * r);
}

void CameraShake::OnDisable() {
    if (remaining_ > 0) SetOffset({});
    remaining_ = 0;
}

}  // namespace cp
