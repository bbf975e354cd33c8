#pragma once
#include <cstdint>

#include "games/ballcore/MotorHinge.h"
#include "match/GameMaster.h"
#include "match/RoundContext.h"
#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

class Button;
class Collider;
class Label;
class OddSoccerBall;
class Rigidbody;

// One seat's wobbly footballer: a body that rights itself with a spring-like
// torque and one kicking leg on a motorised hinge. The seat's button kicks
// on its press and jumps on its release (only from the ground, or after 3 s
// stuck in the air). A bot kicks every 1 or 2 s and jumps 1 or 2 s later,
// leaning towards the ball so that its hops carry it there: an EASY one
// hardly, a MEDIUM one fully but a little late, and a HARD one to where the
// ball is going; a HARD one also kicks a ball that lies at its foot.
class OddSoccerPlayer : public Component {
public:
    enum class State : int32_t { READY = 0, PLAYING = 1 };

    static constexpr float kLegBack = 0.5f;       // the leg swings back this long after a kick
    static constexpr float kLegReturnSpeed = 300;  // degrees per second
    static constexpr float kAirborneRelief = 3;    // stuck in the air this long, it may jump again
    // How a bot leans: this many degrees per unit it stands off its spot behind the ball
    // (up to a most that its level sets).
    static constexpr float kLeanPerUnit = 6, kBehindTheBall = 0.5f;
    // Where its kicking leg swings: from this far above its centre, this far out (with the ball's size).
    static constexpr float kHipHeight = -0.05f, kFootReach = 0.95f;

    PLAYER player = PLAYER::BLUE;
    GameMaster::TEAM team = GameMaster::TEAM::BLUE;
    Handle<Button> controlButton;
    Handle<Label> scoreText;
    Handle<Object> shootingLeg;
    float motorSpeed_shootingLeg = 0;
    Vec2 startPosition;
    float startRotation = 0;
    float restRotation = 0;
    float muscleStanding = 0.2f;
    float forceJump = 7;
    bool isGrounded = false;
    Handle<Object> playerIdentify;
    State state = State::READY;
    float timerRevealIsGround = 0;
    bool isBOT = false;
    bool isJustShoot = false;
    float shootDelayTimer = 0;
    bool isJustShootAI = false;
    GameMaster::DIFFICULTY_LEVEL level = GameMaster::DIFFICULTY_LEVEL::EASY;
    float aiShootTimer = 0, aiShootTime = 2, aiJumpTimer = 0, aiJumpTime = 2;
    Handle<Object> groundTrans;
    // Kicks towards +x. The template mirrors the right-facing footballers' geometry
    // instead of scaling them by -1, which the physics would not follow.
    bool isFacingRight = false;
    // The drawing layer of each seat's pictures, so overlapping footballers never interleave.
    int sortingLayer = 0;

    void SetUp(Button* button, Label* text, PLAYER playerID, Object* ground, const RoundContext& round);
    void Play();
    void Stop() { state = State::READY; }
    void Shoot();
    void ReverseLeg();
    void Jump();
    void Standing();
    void ResetPosition();
    void SetUpSortingLayer();
    PLAYER GetPlayer() const { return player; }
    GameMaster::TEAM GetTeam() const { return team; }
    State GetState() const { return state; }

    Rigidbody* Body() const { return body_.Get(); }
    Collider* LegCollider() const;
    HingeJoint* LegHinge() const { return leg_.Hinge(); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override { Standing(); }
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void BotStep(float dt);
    void LeanTowardsTheBall(float dt);
    // Where the bot takes the ball to be: late by its reaction time, or ahead of it at HARD.
    Vec2 SeenBall(const OddSoccerBall& ball, float dt);
    bool BallAtFoot(const OddSoccerBall& ball) const;
    // A HARD bot also kicks a ball that lies at its foot.
    void KickAtTheFoot(float dt);
    void Unsubscribe();

    Handle<Rigidbody> body_;
    MotorHinge leg_;
    float botLean_ = 0;
    Vec2 seenBall_;
    bool seen_ = false;
    float sinceKick_ = 0;  // a kick between timed ones waits for the leg to swing back
    Handle<Button> subscribed_;
    Event<>::Token pressToken_ = 0, releaseToken_ = 0;
};

}  // namespace cp
