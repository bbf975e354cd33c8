/*
 * Asks for the player's age and consent, and opens the terms and privacy pages. The slider starts
 * from the stored age and drives the label; agreeing hides the panel, stores the age and passes it
 * to the ads manager.
 */
#include "panels/PrivacyPolicyPanel.h"

#include <cmath>

#include "ads/AdsManager_V2.h"
#include "panels/PanelKit.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/store/Settings.h"

namespace cp {

// Rounds down just as IAgree does, so the text matches the age that is stored: 17.9 reads as 17.
std::string PrivacyPolicyPanel::YearOldText(float value) {
    return std::to_string(int(std::floor(value))) + " Year(s) Old";
}

void PrivacyPolicyPanel::Awake() {
    // When the key exists the panel is shrunk to nothing, and the object itself stays active.
    if (engine().settings().HasKey(GDPR)) object().SetLocalScale(0);
}

void PrivacyPolicyPanel::Start() {
    // The handler keeps a pointer to the member string, so the address is read at the click and
    // may be filled in after Start. An empty one plays the sound and opens nothing.
    auto open = [this](const std::string* url) {
        return [this, url] {
            PanelKit::Sound("click");
            if (!url->empty()) engine().device().OpenUrl(*url);
        };
    };
    PanelKit::OnClick(*this, termOfServiceButton, open(&urlTermOfService));
    PanelKit::OnClick(*this, privacyButton, open(&urlPrivacyPolicy));
    PanelKit::OnClick(*this, iAgreeButton, [this] {
        PanelKit::Sound("click");
        IAgree();
    });
    if (Slider* s = yearOldSlider.Get()) {
        s->SetValueWithoutNotify(float(engine().settings().GetInt(PLAYER_YEAR_OLD, kDefaultAge)));
        s->onValueChanged.Add(*this, [this](float v) { OnSliderChanged(v); });
        // The value was set without notifying, so the label has to be filled by hand this first
        // time.
        OnSliderChanged(s->Value());
    }
}

void PrivacyPolicyPanel::OnSliderChanged(float value) {
    if (Label* l = yearOldText.Get()) l->text = YearOldText(value);
}

void PrivacyPolicyPanel::IAgree() {
    if (UIMaster::Instance) UIMaster::Instance->HidePrivacyPolicyPanel();
    Settings& settings = engine().settings();
    // Without a slider the default age is the one stored and passed on.
    float value = yearOldSlider ? yearOldSlider->Value() : float(kDefaultAge);
    settings.SetInt(PLAYER_YEAR_OLD, int(std::floor(value)));
    int age = settings.GetInt(PLAYER_YEAR_OLD, kDefaultAge);
    if (AdsManager_V2* ads = AdsManager_V2::Instance(scene())) ads->InitializeForAge(age);
}

}  // namespace cp
