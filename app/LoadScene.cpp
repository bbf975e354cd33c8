/*
 * Switches to a named scene behind an animated bar, one load at a time. The Loading routine only
 * sets `target`, and Update moves the bar toward it; the switch itself comes last, under the
 * curtain when there is one.
 */
#include "app/LoadScene.h"

#include <algorithm>

#include "panels/TransitionPanel.h"
#include "platform/core/Engine.h"

namespace cp {

namespace {
// How far a held-back load gets before it waits to be let in.
constexpr float kReadyProgress = 0.9f;
}  // namespace

void LoadScene::Awake() {
    if (Instance && Instance != this) {
        object().Destroy();
        return;
    }
    Instance = this;
}

void LoadScene::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the pointer to the real one.
    if (Instance == this) Instance = nullptr;
}

void LoadScene::Update() {
    Image* bar = progressBar.Get();
    if (!bar) return;
    // At 3 per second, 0 to 0.9 takes 0.3 s; the min and max prevent overshoot.
    float step = 3 * time().deltaTime;
    bar->fillAmount = bar->fillAmount < target ? std::min(target, bar->fillAmount + step)
                                               : std::max(target, bar->fillAmount - step);
}

void LoadScene::Load(const std::string& sceneName) {
    if (loading_ || !engine().HasScene(sceneName)) return;
    StartRoutine(Loading(sceneName));
}

// Takes the name by value, since the routine outlives the caller's string.
Routine LoadScene::Loading(std::string sceneName) {
    loading_ = true;
    target = 0;
    if (Image* bar = progressBar.Get()) bar->fillAmount = 0;
    if (Object* ind = loadingIndicator.Get()) ind->SetActive(true);
    co_await WaitSecondsRealtime(0.1f);
    target = kReadyProgress;
    co_await WaitSecondsRealtime(3.0f);
    auto activate = [this, sceneName] {
        if (Object* ind = loadingIndicator.Get()) ind->SetActive(false);
        engine().LoadScene(sceneName);
    };
    if (TransitionPanel::Instance)
        TransitionPanel::Instance->FadeIn(*this, activate, 0.2f);
    else
        activate();
}

}  // namespace cp
