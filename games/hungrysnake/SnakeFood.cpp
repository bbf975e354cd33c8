/*
 * Food pulses from its start until BeEat ends the pulse, shrinks it and removes it.
 */
#include "games/hungrysnake/SnakeFood.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace cp {

void SnakeFood::Start() { s = Tweens::Pulse(&object(), kPulsePeak, kPulseHalf, kPulses, Ease::LINEAR); }

void SnakeFood::BeEat() {
    if (state == State::ATE) return;
    state = State::ATE;
    // Both tweens work on this object, so the pulse ends before the shrink begins.
    s.Kill();
    scene().tweens().Scale(&object(), 0, kShrinkTime);
    object().Destroy(kRemoveAfter);
}

}  // namespace cp
