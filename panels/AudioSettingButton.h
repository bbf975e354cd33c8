#pragma once
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Object.h"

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
