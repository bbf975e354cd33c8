#pragma once
#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// A switch whose look is two child pictures, "OnImage" and "OffImage".
class AudioSettingButton : public Component {
public:
    Handle<Button> button;
    Handle<Object> onImage, offImage;

    void Awake() override;
    void UpdateUI(bool isOn);
};

}  // namespace cp
