#pragma once
#include "platform/base/Handle.h"
#include "platform/core/Component.h"

namespace cp {

class ShapeRenderer;

// A puff where a ball is kicked: it grows from nothing in 0.2 s, then fades
// out over 0.2 s. Whoever makes it removes it.
class KickContactEffect : public Component {
public:
    static constexpr float kGrowTime = 0.2f;
    static constexpr float kFadeTime = 0.2f;

    Handle<ShapeRenderer> sprite;

    void Start() override;
};

}  // namespace cp
