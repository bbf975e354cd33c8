/*
 * Blinks the tongue and, for a bot, decides when to flip the turn. BotStep casts its border ray on
 * a short clock, then goes through its checks by urgency: escape the border, hold after a border
 * flip, chase food, flip at random. Each flip goes out through onTriggerChangeDirectionAI, which
 * the snake answers with its own toggle. The checks share aiTurnTimer, so a flip for one reason
 * puts off the random ones.
 */
#include "games/hungrysnake/SnakeHead.h"

#include <cmath>

#include "games/hungrysnake/HungrySnakeGameMaster.h"
#include "games/hungrysnake/Snake.h"
#include "games/hungrysnake/SnakeBodyPart.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

SnakeHead::Skill SnakeHead::SkillOf(DIFFICULTY_LEVEL level) {
    switch (level) {
        // Zeros switch things off: without foodSight ChaseFood ends at once, and without lookAhead
        // Escape does nothing and MayFlip allows every flip.
        case DIFFICULTY_LEVEL::EASY: return {0.15f, 0.3f, 0, 0, 0};
        case DIFFICULTY_LEVEL::MEDIUM: return {0.4f, 0.7f, 1.5f, 20, 0.6f};
        case DIFFICULTY_LEVEL::HARD: return {0.6f, 1.0f, 20, 180, 1.25f};
    }
    return SkillOf(DIFFICULTY_LEVEL::MEDIUM);
}

void SnakeHead::SetUp(Snake* snake) {
    parent = snake;
    SetLevel(snake->botLevel);
    ChangeColor();
}

void SnakeHead::SetLevel(DIFFICULTY_LEVEL level) { skill = SkillOf(level); }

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
    if (Escape()) return;
    if (isTargetedBorder) {
        if (aiTurnTimer >= kHoldAfterBorder) {
            aiTurnTimer = 0;
            isTargetedBorder = false;
        }
        return;
    }
    if (ChaseFood()) {
        aiTurnTimer = 0;
        return;
    }
    // The limit is drawn afresh each frame: at MEDIUM no flip comes before 0.4 s, and past 0.7 s
    // any draw lets it through. The timer restarts even if MayFlip refuses.
    if (aiTurnTimer > engine().random().Range(skill.flipMin, skill.flipMax)) {
        aiTurnTimer = 0;
        if (MayFlip()) onTriggerChangeDirectionAI();
    }
}

bool SnakeHead::Escape() {
    Snake* snake = parent.Get();
    if (skill.lookAhead <= 0 || !snake) return false;
    bool left = snake->isTurnLeft;
    // If both ways are blocked the head keeps its turn, as flipping would gain nothing.
    if (WayClear(left, skill.lookAhead) || !WayClear(!left, skill.lookAhead)) return false;
    aiTurnTimer = 0;
    onTriggerChangeDirectionAI();
    return true;
}

bool SnakeHead::MayFlip() const {
    Snake* snake = parent.Get();
    return skill.lookAhead <= 0 || !snake || WayClear(!snake->isTurnLeft, skill.lookAhead);
}

bool SnakeHead::WayClear(bool left, float seconds) const {
    HungrySnakeGameMaster* game = HungrySnakeGameMaster::Instance;
    Snake* snake = parent.Get();
    if (!game || !snake) return true;
    // A circle of the snake's turning radius, ahead and to the side it turns to.
    float radius = snake->speed * time().fixedDeltaTime / (snake->turnSpeed * kDeg2Rad);
    Vec2 at = object().Position(), forward = object().Up();
    Vec2 room = game->headRoom - Vec2{kWayMargin, kWayMargin};
    Vec2 side = left ? Vec2{-forward.y, forward.x} : Vec2{forward.y, -forward.x};
    // The extra half step keeps rounding from dropping the last point: 0.6 s in steps of 0.05 s
    // checks twelve.
    for (float t = kWayStep; t <= seconds + kWayStep / 2; t += kWayStep) {
        float a = snake->turnSpeed * kDeg2Rad * t;
        Vec2 p = at + (forward * std::sin(a) + side * (1 - std::cos(a))) * radius;
        // Comparing absolute values takes the arena to be centred on the origin, with headRoom
        // measured from there.
        if (std::abs(p.x) > room.x || std::abs(p.y) > room.y) return false;
    }
    return true;
}

bool SnakeHead::ChaseFood() {
    HungrySnakeGameMaster* game = HungrySnakeGameMaster::Instance;
    Snake* snake = parent.Get();
    if (skill.foodSight <= 0 || !game || !snake) return false;
    Vec2 at = object().Position(), forward = object().Up();
    Object* food = game->NearestFoodAhead(at, forward, skill.foodSight, skill.foodCone);
    if (!food) return false;
    bool left = Vec2::Cross(forward, food->Position() - at) > 0;
    if (left == snake->isTurnLeft) return true;
    if (!MayFlip()) return false;
    onTriggerChangeDirectionAI();
    return true;
}

void SnakeHead::ShootRay() {
    // While a border flip is held no ray is cast, or the next one, 0.1 s later, could flip the
    // head straight back.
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
