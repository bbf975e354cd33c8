/*
 * Shows and hides a countdown by scaling its own object between 1 and 0: StartCountdown arms it,
 * and Update runs it down and hides it again.
 */
#include "ads/AdsCountdown.h"

#include <cmath>

#include "platform/core/Object.h"

namespace cp {

std::string AdsCountdown::CountdownText(float seconds) {
    // std::lround rounds halves away from zero: 2.5 reads "3s", 2.4 reads "2s", and below half a
    // second it reads "0s".
    return "Ads will display after " + std::to_string(std::lround(seconds)) + "s";
}

void AdsCountdown::Awake() {
    if (!Instance) Instance = this;
    object().SetLocalScale(0);
    text = GetComponent<Label>();
    if (!text) text = object().GetComponentInChildren<Label>(true);
}

void AdsCountdown::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AdsCountdown::StartCountdown(float time) {
    object().SetLocalScale(1);
    startTime = currentTime = time;
    canCountdown = true;
}

void AdsCountdown::Update() {
    if (!canCountdown) return;
    currentTime -= time().deltaTime;
    if (currentTime <= 0) {
        currentTime = 0;
        canCountdown = false;
        object().SetLocalScale(0);
    }
    if (Label* l = text.Get()) l->text = CountdownText(currentTime);
}

}  // namespace cp
