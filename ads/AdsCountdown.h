#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/overlay/Label.h"

namespace cp {

// "Ads will display after 3s": a label that counts down before an ad, then hides.
class AdsCountdown : public Component {
public:
    static inline AdsCountdown* Instance = nullptr;

    float startTime = 3;
    float currentTime = 0;
    bool canCountdown = false;
    Handle<Label> text;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void StartCountdown(float time);

    static std::string CountdownText(float seconds);
};

}  // namespace cp
