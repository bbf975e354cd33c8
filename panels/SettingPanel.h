#pragma once
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Label.h"
#include "platform/Object.h"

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
