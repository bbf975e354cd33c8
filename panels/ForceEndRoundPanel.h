#pragma once
#include "platform/overlay/Button.h"
#include "platform/core/Component.h"

namespace cp {

// Ends the round being played at once.
class ForceEndRoundPanel : public Component {
public:
    Handle<Button> forceEndRoundButton;

    void Start() override;
    void OnEnable() override;
};

}  // namespace cp
