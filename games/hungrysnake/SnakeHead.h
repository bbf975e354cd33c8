#pragma once
#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/core/Component.h"

namespace cp {

class Object;
class ShapeRenderer;
class Snake;

// The front part of a snake: it blinks its tongue, passes its trigger
// contacts to its snake and, for a bot, looks ahead for the border and now
// and then asks to turn the other way.
class SnakeHead : public Component {
public:
    static constexpr float kTongueBlink = 0.2f;
    static constexpr float kRayStart = 1;
    static constexpr float kHoldAfterBorder = 1;
    static constexpr float kFlipMin = 0.4f, kFlipMax = 0.7f;
    // The layer the arena's border is on, so the bot's look-out sees through food.
    static constexpr int kBorderLayer = 8;

    float timer = 0;
    Handle<Object> tongueTrans;
    Handle<ShapeRenderer> spr;
    Handle<Snake> parent;
    float shootRayTime = 0.1f;
    float shootRayTimer = 0;
    float rayLength = 2.5f;
    bool isTargetedBorder = false;
    float aiTurnTimer = 0;
    Event<> onTriggerChangeDirectionAI;
    Event<const Contact&> onTriggerEnter;

    void SetUp(Snake* snake);
    void ShootRay();
    void ChangeColor();

    void Update() override;
    void OnTriggerEnter(const Contact& contact) override { onTriggerEnter(contact); }

private:
    void BotStep(float dt);
};

}  // namespace cp
