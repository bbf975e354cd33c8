#pragma once
#include "platform/core/Component.h"

namespace cp {

// A cloud of wind left behind at a jump: blown back and away, gone 2 s later.
class FartVfx : public Component {
public:
    static constexpr Vec2 kPush{-200, 110};
    static constexpr float kLifeTime = 2;

    void Start() override;
};

}  // namespace cp
