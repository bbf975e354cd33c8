#pragma once
#include "platform/core/Component.h"
#include "platform/tween/Easing.h"

namespace cp {

// Whenever its object is switched on it starts at scale 0 and grows to full
// size after `delay`. By default the quick bounce buttons pop in with; panels
// use a longer overshoot, and real time when shown over a paused game.
class GrowthUpAnimation : public Component {
public:
    float delay = 0.1f;
    float duration = 0.2f;
    Ease ease = Ease::IN_BOUNCE;
    bool realTime = false;

    void OnEnable() override;
};

}  // namespace cp
