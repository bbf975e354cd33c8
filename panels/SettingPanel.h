#pragma once
#include <vector>

#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/base/Event.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"

namespace cp {

// Music and sound switches, and how each seat plays with keys or a gamepad.
class SettingPanel : public Component {
public:
    // Raised after either switch changes.
    static inline Event<> onChangeMusicSetting;

    Handle<Button> musicControlButton;
    Handle<Object> offMusicSwitchIcon, onMusicSwitchIcon;
    Handle<Button> soundControlButton;
    Handle<Object> offSoundSwitchIcon, onSoundSwitchIcon;
    Handle<Button> backButton;
    // Per seat: whether a gamepad plays it now.
    std::vector<Handle<Label>> padTexts;

    void Start() override;
    void Update() override;
    void ToggleMusic();
    void ToggleSound();

private:
    void RefreshIcons();
};

}  // namespace cp
