#include "games/stickmanwarriors/EffectController.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "services/PopupDamage.h"

namespace cp {

namespace {
constexpr float kBloodLife = 3;
constexpr float kPopupSpread = 0.7f;
constexpr float kPopupMove = 0.3f;
}  // namespace

void EffectController::MakeShowMotion(float scale, float time) {
    Clock& clock = scene().clock();
    clock.timeScale = scale;
    clock.fixedDeltaTime = defaultFixedDeltaTime * scale;
    slowMotion_ = true;
    // Counted on the slowed clock: `time` of real time.
    delayExecuter.Execute(scale * time, [this](const DelayExecuter::Parameters&) { RestoreTime(); });
}

void EffectController::RestoreTime() {
    Clock& clock = scene().clock();
    clock.timeScale = 1;
    clock.fixedDeltaTime = defaultFixedDeltaTime;
    slowMotion_ = false;
}

// Left in its slow motion (the game paused and closed within the moment), the
// scene would keep a slow clock and a short physics step for whatever comes next.
void EffectController::OnDestroy() {
    if (slowMotion_) RestoreTime();
}

void EffectController::CreateBlood(Vec2 position) {
    if (!bloodEffecPrefab) return;
    scene().Instantiate(bloodEffecPrefab, &object(), position, 0)->Destroy(kBloodLife);
}

void EffectController::ShowPopupDamage(Vec2 pos, int amount, bool turned) {
    ShowPopup(pos, PopupDamage::DamageText(amount), turned);
}

void EffectController::ShowPopupText(Vec2 pos, const std::string& text, bool turned) { ShowPopup(pos, text, turned); }

void EffectController::ShowPopup(Vec2 pos, const std::string& text, bool turned) {
    if (!popupDamagePrefab) return;
    Object* popup = scene().Instantiate(popupDamagePrefab, &object(), pos, turned ? 180.0f : 0.0f);
    if (auto* p = popup->GetComponent<PopupDamage>()) p->Setup(text);
    Random& rng = engine().random();
    Vec2 to = pos + Vec2{rng.Range(-kPopupSpread, kPopupSpread), rng.Range(-kPopupSpread, kPopupSpread)};
    scene().tweens().Move(popup, to, kPopupMove);
}

}  // namespace cp
