#pragma once
#include <cstdint>

#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "services/DelayExecuter.h"

namespace cp {

class Collider;
class Object;
class Rigidbody;
class SoccerPlayer;

// The football. In play it is held to `maxVelocity`; waiting for a kick-off
// (READY) or in the net (GOAL) it stays where it was locked. A footballer that
// takes it carries it at its feet as a kinematic child; a goal frees it.
class Ball_Soccer : public Component {
public:
    enum class State : int32_t { READY = 0, PLAY = 1, GOAL = 2 };

    static constexpr float kReadyAfterReset = 0.2f;
    static constexpr float kSpinOnContact = 200;  // degrees per second either way

    bool justShooted = false;
    float timerShootDelay = 0;
    float timeShootDelay = 0.2f;
    Vec2 lockPos;
    float maxVelocity = 20;
    State state = State::READY;
    DelayExecuter delayExecuter{this};

    void Awake() override;
    void Update() override;
    // Held before each physics step and before the frame is drawn.
    void FixedUpdate() override;
    void LateUpdate() override { FollowCarrier(); }
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;

    void Play() { state = State::PLAY; }
    // At the centre, still; READY a moment later.
    void ResetPosition();
    void HandleGoalEvent();
    void Shoot(Vec2 force);
    // A footballer sent it off: for `timeShootDelay` it does not stick to that one's feet again.
    void MarkShot(SoccerPlayer* shooter);
    bool JustShotBy(const SoccerPlayer* player) const { return justShooted && shooter_.Get() == player; }
    State GetState() const { return state; }
    void SetPlayerHolding(SoccerPlayer* player);
    SoccerPlayer* GetPlayerHolding() const { return _playerHolding.Get(); }

    Rigidbody* Body() const { return body_.Get(); }
    Collider* Circle() const { return circle_.Get(); }
    // Loose again: back under the pitch, dynamic and solid.
    void Release();

private:
    void FollowCarrier();
    // A carried ball is kinematic, and the physics reports no contact of a kinematic body with
    // the goals' areas, so a ball dribbled in looks for them itself.
    void CheckCarriedIntoGoal();
    void Score(bool leftGoal);

    Handle<SoccerPlayer> _playerHolding;
    Handle<SoccerPlayer> shooter_;
    Handle<Rigidbody> body_;
    Handle<Collider> circle_;
    Handle<Object> pitch_;  // the ball's parent when loose
};

}  // namespace cp
