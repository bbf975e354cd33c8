/*
 * Once taken_ is set, Take refuses and Start begins no pulse, whichever is called first.
 */
#include "games/flapcore/PulsingPickup.h"

#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

namespace cp {

void PulsingPickup::Start() {
    if (!taken_) s = Tweens::Pulse(&object(), peak, half, pulses, Ease::LINEAR);
}

bool PulsingPickup::Take() {
    if (taken_) return false;
    taken_ = true;
    s.Kill();
    return true;
}

}  // namespace cp
