/*
 * Swaps a rim piece to its bright colour when an object named "Buck" hits it, and restores the
 * colour saved in Awake once `kLitTime` has passed.
 */
#include "games/hockey4/Hockey4_PitchBorder.h"

#include "platform/time/Clock.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"

namespace cp {

void Hockey4_PitchBorder::Awake() {
    sprite_ = GetComponent<ShapeRenderer>();
    if (sprite_) originalColor = sprite_->color;
}

void Hockey4_PitchBorder::LightUp() {
    isLightingUp = true;
    timer = 0;
    if (ShapeRenderer* sprite = sprite_.Get()) sprite->color = brightColor;
}

void Hockey4_PitchBorder::OnCollisionEnter(const Contact& contact) {
    // Hits during a flash are ignored, so repeated knocks do not hold the rim lit.
    if (contact.other->name == "Buck" && !isLightingUp) LightUp();
}

void Hockey4_PitchBorder::Update() {
    if (!isLightingUp) return;
    timer += time().deltaTime;
    if (timer < kLitTime) return;
    timer = 0;
    isLightingUp = false;
    if (ShapeRenderer* sprite = sprite_.Get()) sprite->color = originalColor;
}

}  // namespace cp
