#pragma once
#include "platform/core/Component.h"

namespace cp {

// A feather left behind at a flap: it shrinks away over 1 s, fading out
// within 0.7 s, and is gone after 1 s.
class BirdTrailUnit : public Component {
public:
    static constexpr float kLife = 1;
    static constexpr float kFade = 0.7f;

    void Start() override;
};

}  // namespace cp
