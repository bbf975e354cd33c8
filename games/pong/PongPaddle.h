#pragma once
#include <cstdint>

#include "games/common/TargetJointPaddle.h"
#include "match/GameMaster.h"
#include "match/RoundContext.h"
#include "platform/base/Handle.h"
#include "services/DelayExecuter.h"

namespace cp {

class BoxCollider;
class Joystick;
class Label;

// One seat's paddle on its side of the pong table. A person steers it with
// the seat's stick; a bot swings it towards a ball that comes into the
// reaction area in front of it, then lets it fall back to rest.
class PongPaddle : public TargetJointPaddle {
public:
    enum class State : int32_t { READY = 0, PLAYING = 1 };

    static constexpr float kSwingTime = 0.2f;

    Handle<Joystick> joystick;
    float joystickScale = 3;
    Handle<Label> scoreText;
    PLAYER player = PLAYER::BLUE;
    GameMaster::TEAM team = GameMaster::TEAM::BLUE;
    State state = State::READY;
    float movementRadius = 2.4f;
    bool isVertical = false;
    bool isBOT = false;
    bool isJustMovedByAI = true;
    float timer = 0;
    // How long a bot takes to react to a ball it sees (0 on HARD).
    float triggerDelay = 0.1f;
    // The strip in front of the paddle where a bot sees balls coming; sized by level in SetUp.
    Handle<BoxCollider> reactionArea;
    DelayExecuter delayExecuter{this};

    void SetUp(Joystick* controlButton, Label* scoreText, PLAYER playerID, const RoundContext& round);
    void Play() { state = State::PLAYING; }
    void Stop();
    State GetState() const { return state; }
    GameMaster::TEAM GetTeam() const { return team; }
    PLAYER GetPlayer() const { return player; }

    void Update() override;
    // The paddle slides along its side only: whatever pushes it off that line is undone
    // before each physics step and before the frame is drawn.
    void FixedUpdate() override { HoldOnAxis(); }
    void LateUpdate() override { HoldOnAxis(); }
    void OnTriggerEnter(const Contact& contact) override;

private:
    // How deep a bot watches in front of it: the slower levels look further
    // ahead, making up part of their delay, never all of it.
    static float ReactionDepth(GameMaster::DIFFICULTY_LEVEL level);
    void BotStep();
    void ManualStep();
    void Swing(float ballSide);
    void HoldOnAxis();
    Vec2 Axis() const { return isVertical ? Vec2{0, 1} : Vec2{1, 0}; }
    Vec2 Across() const { return isVertical ? Vec2{1, 0} : Vec2{0, 1}; }
};

}  // namespace cp
