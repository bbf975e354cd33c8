#pragma once
#include <cstdint>

#include "match/GameMaster.h"
#include "match/RoundContext.h"
#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

class Animator;
class Ball_Soccer;
class Collider;
class Joystick;
class Label;
class Rigidbody;

// One seat's footballer, seen from above. It always runs forwards, turning
// towards where its stick points; it takes the ball by touching it, from
// anyone, and shoots when its stick is let go. A bot chases the ball, carries
// it towards the goal it attacks and shoots after holding it a while, or falls
// back home while a team-mate has it. An EASY bot aims roughly, and a HARD
// one runs to where the ball is going.
class SoccerPlayer : public Component {
public:
    enum class AIState : int32_t { CHASING = 0, ATTACK = 1, DEFENSE = 2, IDLE = 3 };
    enum class State : int32_t { READY = 0, PLAYING = 1 };
    enum class MovementState : int32_t { STOP = 0, RUN = 1 };

    static constexpr float kHomeRadius = 1;  // a defending bot stops this near its start point
    static constexpr float kEasyHoldMin = 0.5f, kEasyHoldMax = 1;

    Handle<Joystick> joystick;
    Handle<Object> ballPoint;
    Handle<Label> scoreText;
    PLAYER player = PLAYER::BLUE;
    GameMaster::TEAM team = GameMaster::TEAM::BLUE;
    float runSpeed = 1.2f;
    float turningSpeed = 2;
    float shootForce = 2;
    AIState aiState = AIState::CHASING;
    bool isBOT = false;
    float holdingBallTime_AI = 2;
    float holdingBallTIMER_AI = 0;
    State state = State::READY;
    MovementState movementState = MovementState::STOP;
    Vec2 startPosition;
    float startRotation = 0;
    float targetHeading = 0;
    bool isHoldingTheBall = false;
    Handle<Object> competitorGoalTrans;
    // Where this footballer can take the ball: a trigger around its feet.
    Handle<Collider> ballSensor;

    void SetUp(Joystick* stick, Label* text, PLAYER playerID, const RoundContext& round);
    void Play();
    void Stop();
    void ResetPosition();
    void ManualControl();
    void AIControl(float dt);
    void Run(Vec2 direction);
    void StopMove();
    void Shoot();
    void LoseTheBall();
    void HandleTouchUpEvent();

    Rigidbody* Body() const { return body_.Get(); }
    Collider* Box() const { return box_.Get(); }
    Ball_Soccer* TheBall() const { return ball_.Get(); }

    void Awake() override;
    void Start() override;
    // Steering runs with the physics, so the turn per step is the same at any frame rate.
    void FixedUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void TakeTheBall(Ball_Soccer& ball);
    void ChooseAIState();
    // Where a chasing bot takes the ball to be: where it is, or at HARD where it is going.
    void WatchBall(float dt);
    void SetRunning(bool on);
    void Unsubscribe();

    Handle<Rigidbody> body_;
    Handle<Collider> box_;
    Handle<Animator> animator_;
    Handle<Ball_Soccer> ball_;
    GameMaster::DIFFICULTY_LEVEL level_ = GameMaster::DIFFICULTY_LEVEL::EASY;
    bool aiLogged_ = false;
    Vec2 seenBall_, ballWas_;
    bool ballWatched_ = false;
    float aimOffset_ = 0;  // beside the goal's middle, along its mouth
    Handle<Joystick> subscribed_;
    Event<>::Token releaseToken_ = 0;
};

}  // namespace cp
