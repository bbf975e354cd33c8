#include "services/PopupDamage.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

namespace {
constexpr float kLife = 5;
constexpr float kDrift = 2;  // farthest it flies in x and in y
constexpr float kFlyTime = 0.3f;
constexpr float kPopTime = 0.2f;  // each of grow, hold and shrink
}  // namespace

void PopupDamage::Awake() {
    if (!text) text = GetComponent<TextRenderer>();
}

std::string PopupDamage::DamageText(int damageAmount) {
    // Appended rather than "-" + ...: GCC 12 warns falsely about the latter.
    std::string text = "-";
    text += std::to_string(damageAmount);
    return text;
}

void PopupDamage::Setup(const std::string& message) {
    // Without a text renderer the message is dropped, so text must be assigned or Awake must have
    // run first.
    if (TextRenderer* t = text.Get()) t->text = message;
}

void PopupDamage::Start() {
    Object& self = object();
    // Well after the animation, which is over in 3 x 0.2 = 0.6 seconds; the object is invisible in
    // between.
    self.Destroy(kLife);
    self.SetLocalScale(0);
    Random& rnd = engine().random();
    // Each axis is drawn separately, so the target lies in a square and can be up to 2.83 away
    // along a diagonal.
    Vec2 target = self.Position() + Vec2{rnd.Range(-kDrift, kDrift), rnd.Range(-kDrift, kDrift)};
    TweenManager& tweens = scene().tweens();
    tweens.Move(&self, target, kFlyTime);
    tweens.NewSequence(&self)
        .Append(tweens.Scale(&self, maxScaleUp, kPopTime))
        .AppendInterval(kPopTime)
        .Append(tweens.Scale(&self, 0.0f, kPopTime));
}

}  // namespace cp
