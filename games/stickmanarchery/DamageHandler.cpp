/*
 * Turns a strike on one body part into damage to its whole archer. Awake looks up the archer, the
 * sprite and the plate, keeping any handle already set; TakeDamage then takes off the plate's
 * share, passes on the rest and flashes the sprite.
 */
#include "games/stickmanarchery/DamageHandler.h"

#include "games/stickmanarchery/Archers.h"
#include "games/stickmanarchery/Armor.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp::StickmanArchery {

void DamageHandler::Awake() {
    if (!parrentPlayer) parrentPlayer = object().GetComponentInParent<Archers>();
    if (!spriteRenderer) spriteRenderer = GetComponent<ShapeRenderer>();
    // Its own plate: on the part or a piece of it, not on a part further down the figure.
    if (!armor) armor = GetComponent<Armor>();
    for (Object* piece : object().Children())
        if (!armor && !piece->GetComponent<DamageHandler>()) armor = piece->GetComponent<Armor>();
    if (ShapeRenderer* sprite = spriteRenderer.Get()) originalColor = sprite->color;
}

void DamageHandler::TakeDamage(int damage, PLAYER killArcher) {
    Archers* archer = parrentPlayer.Get();
    if (!archer || archer->state != Archers::State::PLAYING) return;
    // With a plate of 10, a blow of 34 costs 24, while one of 10 or less ends below without a
    // flash.
    if (Armor* plate = armor.Get()) damage -= plate->armorAmount;
    if (damage <= 0) return;
    archer->TakeDamage(float(damage), killArcher);
    ShapeRenderer* sprite = spriteRenderer.Get();
    if (!sprite) return;
    TweenManager& tweens = scene().tweens();
    sprite->color = originalColor;
    // Five rounds of 0.2 s to red and 0.2 s back last 2 s and finish on the original colour.
    tweens.NewSequence(sprite)
        .Append(tweens.Tint(sprite, &sprite->color, Color{1, 0, 0, 1}, kFlashHalf))
        .Append(tweens.Tint(sprite, &sprite->color, originalColor, kFlashHalf))
        .SetLoops(kFlashTimes);
}

}  // namespace cp::StickmanArchery
