/*
 * Switches music and sound on and off and shows for each seat whether a gamepad plays it. Both
 * toggles change the flag on GameMaster first, then refresh the icons and raise
 * onChangeMusicSetting, so listeners run after the change; without a GameMaster they do nothing.
 */
#include "panels/SettingPanel.h"

#include "match/GameMaster.h"
#include "panels/PanelKit.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "platform/input/InputRouter.h"
#include "services/AudioMaster.h"

namespace cp {

void SettingPanel::Start() {
    PanelKit::OnClick(*this, musicControlButton, [this] {
        PanelKit::Sound("click");
        ToggleMusic();
    });
    // No click here, unlike music: ToggleSound plays its own, and just when sound has been
    // switched on.
    PanelKit::OnClick(*this, soundControlButton, [this] { ToggleSound(); });
    PanelKit::OnClick(*this, backButton, [] {
        PanelKit::Sound("back");
        if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::HOME_MENU);
    });
}

void SettingPanel::Update() {
    // Read again on each update, so the texts follow pads that come and go while the panel is
    // open.
    const GamepadSeats& pads = engine().inputRouter().gamepads();
    for (size_t seat = 0; seat < padTexts.size(); ++seat)
        if (Label* l = padTexts[seat].Get())
            l->text = pads.PadAt(int(seat)) ? "Gamepad on this seat: stick + A" : "Or a gamepad: stick + A";
}

void SettingPanel::ToggleMusic() {
    GameMaster* gm = GameMaster::Instance;
    if (!gm) return;
    AudioMaster* audio = AudioMaster::Instance;
    if (gm->enableMusic) {
        gm->SetEnableMusic(false);
        if (audio) audio->StopMusic();
    } else {
        gm->SetEnableMusic(true);
        if (audio) {
            // Still fading out from a moment ago: start again from silence.
            audio->StopMusicWithoutFadeOutVolume();
            audio->PlayMusic("menu_music", 1);
        }
    }
    RefreshIcons();
    onChangeMusicSetting();
}

void SettingPanel::ToggleSound() {
    GameMaster* gm = GameMaster::Instance;
    if (!gm) return;
    if (gm->enableSound) {
        gm->SetEnableSound(false);
    } else {
        gm->SetEnableSound(true);
        // Comes after the flag is set, so the click is requested with sound already on.
        PanelKit::Sound("click");
    }
    RefreshIcons();
    onChangeMusicSetting();
}

void SettingPanel::RefreshIcons() {
    GameMaster* gm = GameMaster::Instance;
    if (!gm) return;
    // Each flag drives two icons in opposite ways, so one of each pair shows.
    PanelKit::Show(onMusicSwitchIcon, gm->enableMusic);
    PanelKit::Show(offMusicSwitchIcon, !gm->enableMusic);
    PanelKit::Show(onSoundSwitchIcon, gm->enableSound);
    PanelKit::Show(offSoundSwitchIcon, !gm->enableSound);
}

}  // namespace cp
