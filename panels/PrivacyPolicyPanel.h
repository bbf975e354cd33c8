#pragma once
#include <string>

#include "ads/AdPrivacy.h"
#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/overlay/Label.h"
#include "platform/overlay/Slider.h"

namespace cp {

// Asked before playing: the player's age (it decides which ads may be shown)
// and agreement to the terms.
class PrivacyPolicyPanel : public Component {
public:
    static constexpr const char* PLAYER_YEAR_OLD = AdPrivacy::kAgeKey;
    static constexpr const char* GDPR = "GDPR";
    static constexpr int kDefaultAge = AdPrivacy::kDefaultAge;

    Handle<Label> yearOldText;
    Handle<Slider> yearOldSlider;
    Handle<Button> termOfServiceButton, privacyButton, iAgreeButton;
    std::string urlTermOfService, urlPrivacyPolicy;

    void Awake() override;
    void Start() override;
    void OnSliderChanged(float value);
    void IAgree();

    static std::string YearOldText(float value);
};

}  // namespace cp
