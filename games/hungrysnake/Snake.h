#pragma once
#include <cstdint>
#include <vector>

#include "games/common/ButtonHook.h"
#include "match/GameMaster.h"
#include "platform/base/Handle.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace cp {

class Button;
class Label;
class LineRenderer;
class SnakeBodyPart;
class SnakeHead;

// One seat's snake: it crawls on and keeps turning one way; the seat's
// button turns it the other way on the press and back on the release. Food
// makes it longer, the border kills it. Its parts join one by one, each
// walking the path of the one before.
class Snake : public Component {
public:
    enum class State : int32_t { READY = 0, PLAYING = 1, DIED = 2 };
    using TEAM = GameMaster::TEAM;
    // Every how many recorded poses the body's line takes a point.
    static constexpr size_t kLineStride = 3;

    PLAYER playerID = PLAYER::BLUE;
    TEAM team = TEAM::BLUE;
    ButtonHook controlButton;
    Handle<Label> scoreText;
    State state = State::READY;
    float distanceBetween = 0.2f;
    float speed = 280;
    float turnSpeed = 180;
    bool isTurnLeft = true;
    // Parts still to join, in order; the first becomes the head.
    std::vector<Template> bodyParts;
    Template bodyPartAteFood;
    std::vector<Handle<SnakeBodyPart>> snakeBodyGO;
    float timer = 0;
    bool isBOT = false;
    GameMaster::DIFFICULTY_LEVEL botLevel = GameMaster::DIFFICULTY_LEVEL::MEDIUM;
    // Drawn through the parts, so the snake reads as one body.
    Handle<LineRenderer> bodyLine;
    float bodyWidth = 0.5f;

    void SetUp(Button* button, Label* points, PLAYER player, TEAM seatTeam, bool bot);
    void SetBotLevel(GameMaster::DIFFICULTY_LEVEL level);
    void Play() { state = State::PLAYING; }
    void Stop();
    void Die();
    void ChangeDirection();
    void TurnLeft();
    void TurnRight();
    void AddBodyPart(Template part) { bodyParts.push_back(std::move(part)); }
    State GetState() const { return state; }
    PLAYER GetPlayer() const { return playerID; }
    TEAM GetTeam() const { return team; }
    SnakeHead* Head() const;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Grow(float dt);
    void DropLostParts();
    void Move(float dt);
    SnakeBodyPart* CreatePart(const SnakeBodyPart* behind);
    void AttachHead();
    void HandleHeadContact(const Contact& contact);
};

}  // namespace cp
