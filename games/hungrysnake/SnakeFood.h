#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

namespace cp {

// A piece of food lying in the arena: it pulses when it appears and shrinks
// away once eaten. Only food still READY can be eaten.
class SnakeFood : public Component {
public:
    enum class State : int32_t { READY = 0, ATE = 1 };

    static constexpr float kPulsePeak = 1.5f;
    static constexpr float kPulseHalf = 0.5f;
    static constexpr int kPulses = 3;
    static constexpr float kShrinkTime = 0.3f;
    static constexpr float kRemoveAfter = 1;

    State state = State::READY;
    TweenHandle s;

    void BeEat();
    void Start() override;
};

}  // namespace cp
