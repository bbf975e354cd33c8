#pragma once
#include "match/GameMaster.h"
#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/core/Component.h"

namespace cp {

class Object;
class ShapeRenderer;
class Snake;

// The front part of a snake: it blinks its tongue, passes its trigger
// contacts to its snake and, for a bot, looks ahead for the border and now
// and then asks to turn the other way. The harder the bot, the less it turns
// at random, the more food it turns for and the farther ahead it makes sure
// its way keeps clear of the border.
class SnakeHead : public Component {
public:
    using DIFFICULTY_LEVEL = GameMaster::DIFFICULTY_LEVEL;
    static constexpr float kTongueBlink = 0.2f;
    static constexpr float kRayStart = 1;
    static constexpr float kHoldAfterBorder = 1;
    static constexpr float kWayStep = 0.05f;  // seconds between the points of its way it checks
    static constexpr float kWayMargin = 0.2f;  // and how far from touching the border they must stay

    // What a bot of one level does.
    struct Skill {
        float flipMin, flipMax;  // a random turn the other way every this long
        float foodSight;         // food this near ...
        float foodCone;          // ... and within this many degrees of straight ahead, it turns for
        float lookAhead;         // seconds of its way it makes sure are clear of the border (0: none)
    };
    static Skill SkillOf(DIFFICULTY_LEVEL level);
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
    Skill skill = SkillOf(DIFFICULTY_LEVEL::MEDIUM);
    Event<> onTriggerChangeDirectionAI;
    Event<const Contact&> onTriggerEnter;

    void SetUp(Snake* snake);
    void SetLevel(DIFFICULTY_LEVEL level);
    void ShootRay();
    void ChangeColor();

    void Update() override;
    void OnTriggerEnter(const Contact& contact) override { onTriggerEnter(contact); }

private:
    void BotStep(float dt);
    // Turns for food ahead, if it sees some; false when it sees none.
    bool ChaseFood();
    // Turns the other way when its way runs into the border soon and the other way does not.
    bool Escape();
    // Whether a flip now keeps its way clear for as far as it looks.
    bool MayFlip() const;
    // Whether the head, turning that way from where it is, keeps clear of the border for `seconds`.
    bool WayClear(bool left, float seconds) const;
};

}  // namespace cp
