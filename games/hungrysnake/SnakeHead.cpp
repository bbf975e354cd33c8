#include "games/hungrysnake/SnakeHead.h"

#include "games/hungrysnake/Snake.h"
#include "games/hungrysnake/SnakeBodyPart.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

void SnakeHead::SetUp(Snake* snake) {
    parent = snake;
    ChangeColor();
}

void SnakeHead::ChangeColor() {
    Snake* snake = parent.Get();
    SnakeBodyPart* part = GetComponent<SnakeBodyPart>();
    if (snake && part) part->SetUp(snake->playerID);
}

void SnakeHead::Update() {
    Snake* snake = parent.Get();
    if (!snake || snake->state != Snake::State::PLAYING) return;
    float dt = time().deltaTime;
    timer += dt;
    if (timer > kTongueBlink) {
        timer = 0;
        if (Object* tongue = tongueTrans.Get()) tongue->SetActive(!tongue->ActiveSelf());
    }
    if (snake->isBOT) BotStep(dt);
}

void SnakeHead::BotStep(float dt) {
    shootRayTimer += dt;
    if (shootRayTimer >= shootRayTime) {
        shootRayTimer = 0;
        ShootRay();
    }
    aiTurnTimer += dt;
    if (isTargetedBorder) {
        if (aiTurnTimer >= kHoldAfterBorder) {
            aiTurnTimer = 0;
            isTargetedBorder = false;
        }
        return;
    }
    if (aiTurnTimer > engine().random().Range(kFlipMin, kFlipMax)) {
        aiTurnTimer = 0;
        onTriggerChangeDirectionAI();
    }
}

void SnakeHead::ShootRay() {
    if (isTargetedBorder) return;
    Vec2 forward = object().Up();
    Vec2 from = object().Position() + forward * kRayStart;
    RayHit hit = scene().physics().RayCast(from, forward, rayLength, LayerBit(kBorderLayer), true);
    if (!hit || hit.object->name != "Border") return;
    isTargetedBorder = true;
    aiTurnTimer = 0;
    onTriggerChangeDirectionAI();
}

}  // namespace cp
