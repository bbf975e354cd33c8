#pragma once
#include <string>

#include "match/Player.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/core/Component.h"
#include "platform/draw/ShapeRenderer.h"
#include "services/DelayExecuter.h"

namespace cp {

class StickmanWarrior;

// A part of a stickman that weapons can hurt: it passes the blow on to its
// stickman and flashes red and black for a moment.
class DamageHandler : public Component {
public:
    static constexpr float kFlashHalf = 0.1f;
    static constexpr int kFlashTimes = 5;
    static constexpr float kFlashEnd = 1.2f;

    Handle<StickmanWarrior> parentStickman;
    Handle<ShapeRenderer> spriteRenderer;
    // The damage and the seat that dealt it.
    Event<int, PLAYER> onTakeDamage;
    Color originalColor = Color::White();
    std::string handlerName;
    DelayExecuter delayExecuter{this};

    void TakeDamage(int damage, PLAYER attackPlayer);
    void ShowHitDamageEffect();

    void Awake() override;
};

}  // namespace cp
