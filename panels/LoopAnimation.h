#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "services/DelayExecuter.h"

namespace cp {

// A never-ending attention pulse, started a random moment (up to 0.5 s) after
// the object starts, so that neighbours do not beat together.
class LoopAnimation : public Component {
public:
    enum class Type : int32_t { ZOOM_IN_OUT = 0 };

    Type type = Type::ZOOM_IN_OUT;
    float minScaleFactor = 1;
    float maxScaleFactor = 1.2f;
    Handle<Object> target;  // this object when empty

    void Start() override;
    void OnDestroy() override;

private:
    void StartPulse();

    DelayExecuter delay_{this};
    DelayExecuter::InvokeId pending_;
};

}  // namespace cp
