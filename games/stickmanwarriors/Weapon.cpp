/*
 * Turns collisions into damage. A hit needs a DamageHandler on the other object whose stickman is
 * on another team, enough speed, canAttack set and no rest running; Update counts that rest down.
 * Damage is dealt before the effects are looked up, so without them a hit still hurts.
 */
#include "games/stickmanwarriors/Weapon.h"

#include "games/stickmanwarriors/DamageHandler.h"
#include "games/stickmanwarriors/EffectController.h"
#include "games/stickmanwarriors/StickmanWarrior.h"
#include "games/stickmanwarriors/StickmanWarriorGameMaster.h"
#include "platform/core/Object.h"

namespace cp {

void Weapon::Awake() {
    if (!rb) rb = GetComponent<Rigidbody>();
}

void Weapon::Update() {
    if (!isJustAttacted) return;
    timer += time().deltaTime;
    if (timer < kCoolDown) return;
    timer = 0;
    isJustAttacted = false;
}

void Weapon::OnCollisionEnter(const Contact& contact) {
    StickmanWarrior* owner = parentStickman.Get();
    auto* handler = contact.other ? contact.other->GetComponent<DamageHandler>() : nullptr;
    StickmanWarrior* struck = handler ? handler->parentStickman.Get() : nullptr;
    if (!owner || !struck || struck->team == owner->team) return;
    // Squared, so 0.5 means a speed of about 0.71. Only the weapon's own speed counts: a rival
    // falling onto a still blade takes nothing.
    if (Rigidbody* body = rb.Get(); body && body->Velocity().SqrLength() <= kMinSqrSpeed) return;
    if (!canAttack || isJustAttacted) return;
    handler->TakeDamage(damage, owner->player);
    isJustAttacted = true;
    timer = 0;
    StickmanWarriorGameMaster* game = StickmanWarriorGameMaster::Instance;
    EffectController* effects = game ? game->effectController.Get() : nullptr;
    if (!effects) return;
    bool turned = struck->OnCeiling();
    effects->ShowPopupDamage(contact.point, damage, turned);
    effects->ShowPopupText(contact.point, weaponName + " + " + handler->handlerName, turned);
    effects->MakeShowMotion(0.3f, 0.3f);
    effects->CreateBlood(contact.point);
}

}  // namespace cp
