/*
 * Slides two halves over the screen and apart again, with a shield object active while blocking.
 * All movement goes through Slide; the FadeIn that takes a callback also starts a countdown, which
 * Update runs down.
 */
#include "panels/TransitionPanel.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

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

void TransitionPanel::FadeIn(const Alive& owner, std::function<void()> cb, float time) {
    callback = OwnedCall<>(owner, std::move(cb));
    // The countdown starts together with the 0.2 second slide, so a time of 0.5 leaves the halves
    // shut for about 0.3 seconds before the callback.
    timer = time;
    Slide(0, defaultFadeTime);
    SetBlocking(true);
    enable = true;
}

void TransitionPanel::FadeIn(float time) {
    Slide(0, time);
    SetBlocking(true);
}

void TransitionPanel::Block() {
    Slide(0, 0);
    SetBlocking(true);
}

void TransitionPanel::FadeOut(float time) {
    Slide(1, time);
    SetBlocking(false);
}

void TransitionPanel::SetBlocking(bool on) {
    blocking_ = on;
    if (Object* s = shield.Get()) s->SetActive(on);
}

void TransitionPanel::FadeOut() {
    // Snaps shut first, so that opening covers the full way wherever the halves were.
    Block();
    FadeOut(defaultFadeTime);
}

float TransitionPanel::Openness() const {
    Object* r = rightImage.Get();
    return r ? std::clamp(r->LocalPosition().x / kOpenOffset, 0.0f, 1.0f) : (blocking_ ? 0.0f : 1.0f);
}

void TransitionPanel::Slide(float targetOpenness, float seconds) {
    float x = targetOpenness * kOpenOffset;
    for (auto [half, sign] : {std::pair{leftImage.Get(), -1.0f}, std::pair{rightImage.Get(), 1.0f}}) {
        if (!half) continue;
        // An older tween would go on pulling the half towards its own target.
        scene().tweens().KillAll(half);
        if (seconds <= 0)
            half->SetLocalPosition({sign * x, 0});
        else
            scene().tweens().MoveLocal(half, {sign * x, 0}, seconds);
    }
}

void TransitionPanel::Update() {
    if (!enable) return;
    timer -= time().deltaTime;
    if (timer <= 0) {
        enable = false;
        // Moved out and cleared before the call, so a callback that starts another FadeIn keeps
        // its new callback and timer.
        OwnedCall<> cb = std::move(callback);
        callback = {};
        cb();
    }
}

}  // namespace cp
