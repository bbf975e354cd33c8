#include "panels/TransitionPanel.h"

#include <algorithm>

namespace cp {

void TransitionPanel::Awake() {
    if (Instance && Instance != this) {
        object().Destroy();
        return;
    }
    Instance = this;
    Block();
}

void TransitionPanel::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TransitionPanel::FadeIn(std::function<void()> cb, float time) {
    callback = std::move(cb);
    timer = time;
    Slide(0, defaultFadeTime);
    blocking_ = true;
    enable = true;
}

void TransitionPanel::FadeIn(float time) {
    Slide(0, time);
    blocking_ = true;
}

void TransitionPanel::Block() {
    Slide(0, 0);
    blocking_ = true;
}

void TransitionPanel::FadeOut(float time) {
    Slide(1, time);
    blocking_ = false;
}

void TransitionPanel::FadeOut() {
    Block();
    FadeOut(defaultFadeTime);
}

float TransitionPanel::Openness() const {
    if (duration_ <= 0) return to_;
    float t = std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    return from_ + (to_ - from_) * t;
}

void TransitionPanel::Slide(float targetOpenness, float seconds) {
    from_ = Openness();
    to_ = targetOpenness;
    elapsed_ = 0;
    duration_ = seconds;
}

void TransitionPanel::Update() {
    elapsed_ += time().deltaTime;
    float x = Openness() * kOpenOffset;
    if (Object* l = leftImage.Get()) l->SetLocalPosition({-x, 0});
    if (Object* r = rightImage.Get()) r->SetLocalPosition({x, 0});
    if (!enable) return;
    timer -= time().deltaTime;
    if (timer <= 0) {
        enable = false;
        auto cb = std::move(callback);
        callback = nullptr;
        if (cb) cb();
    }
}

}  // namespace cp
