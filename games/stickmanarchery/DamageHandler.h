#pragma once
#include "match/Player.h"
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/draw/ShapeRenderer.h"

namespace cp {

class Archers;
class Armor;

namespace StickmanArchery {

// A body part an arrow can hurt. Its archer is held weakly: the archer's
// behaviour is taken off the ragdoll when it dies, and the part then has none.
class DamageHandler : public Component {
public:
    static constexpr float kFlashHalf = 0.2f;
    static constexpr int kFlashTimes = 5;

    Handle<Archers> parrentPlayer;
    Handle<ShapeRenderer> spriteRenderer;
    Handle<Armor> armor;
    Color originalColor = Color::White();

    // Less the armour; nothing at all when the armour takes it all or nobody plays the part.
    void TakeDamage(int damage, PLAYER killArcher);

    void Awake() override;
};

}  // namespace StickmanArchery
}  // namespace cp
