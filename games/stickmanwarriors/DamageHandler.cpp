/*
 * Passes a blow on one body part to the listeners of onTakeDamage and then flashes the part;
 * health is kept by the stickman, which subscribes in its SetUp.
 */
#include "games/stickmanwarriors/DamageHandler.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void DamageHandler::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<ShapeRenderer>();
    if (ShapeRenderer* sprite = spriteRenderer.Get()) originalColor = sprite->color;
}

void DamageHandler::TakeDamage(int damage, PLAYER attackPlayer) {
    onTakeDamage(damage, attackPlayer);
    ShowHitDamageEffect();
}

void DamageHandler::ShowHitDamageEffect() {
    ShapeRenderer* sprite = spriteRenderer.Get();
    if (!sprite) return;
    TweenManager& tweens = scene().tweens();
    tweens.NewSequence(sprite)
        .Append(tweens.Tint(sprite, &sprite->color, Color{1, 0, 0, 1}, kFlashHalf))
        .Append(tweens.Tint(sprite, &sprite->color, Color{0, 0, 0, 1}, kFlashHalf))
        .SetLoops(kFlashTimes);
    // Five rounds of 0.2 s take 1 s and end on black, so the real colour is put back at 1.2 s. The
    // handle is checked because the sprite may be gone by then.
    delayExecuter.Execute(kFlashEnd, [sprite = Handle<ShapeRenderer>(sprite), this](const DelayExecuter::Parameters&) {
        if (ShapeRenderer* s = sprite.Get()) s->color = originalColor;
    });
}

}  // namespace cp
