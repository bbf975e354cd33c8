/*
 * Looks up the button and its two child pictures on waking; UpdateUI then switches them
 * oppositely, skipping a missing one.
 */
#include "panels/AudioSettingButton.h"

namespace cp {

void AudioSettingButton::Awake() {
    button = GetComponent<Button>();
    onImage = object().FindChild("OnImage");
    offImage = object().FindChild("OffImage");
}

void AudioSettingButton::UpdateUI(bool isOn) {
    if (Object* on = onImage.Get()) on->SetActive(isOn);
    if (Object* off = offImage.Get()) off->SetActive(!isOn);
}

}  // namespace cp
