/*
 * Drives one footballer, by joystick or as a bot, and lets it take, carry and shoot the ball.
 * SetUp binds it to a seat; Play and Stop open and close FixedUpdate, which hands each step to
 * ManualControl or AIControl, and both move the body through Run and StopMove. Possession is kept
 * in two places that must agree: isHoldingTheBall here and the holder stored in the ball.
 * TakeTheBall sets both and Shoot clears both, while LoseTheBall clears only this side and leaves
 * the ball to its caller.
 */
#include "games/soccer/SoccerPlayer.h"

#include <algorithm>
#include <string>

#include "games/soccer/Ball_Soccer.h"
#include "games/soccer/SoccerGameMaster.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/draw/Animator.h"
#include "platform/overlay/Joystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

namespace {

// As a length this is about 0.32, so a stick tilted by 0.3 still stops the footballer.
constexpr float kStickThreshold = 0.1f;  // squared deflection below which a stick reads as let go

// How a bot's level plays the ball: how many seconds ahead on the ball's way
// it runs, and how far beside the goal's middle it may aim (drawn each time
// it takes the ball).
struct BotSight {
    float lead = 0;
    float aimNoise = 0;
};

// EASY runs at the ball itself and aims up to 2 units off the goal's middle, MEDIUM does the same
// without the error, and HARD runs to where the ball will be in half a second.
BotSight SightOf(GameMaster::DIFFICULTY_LEVEL level) {
    switch (level) {
        case GameMaster::DIFFICULTY_LEVEL::EASY: return {0, 2};
        case GameMaster::DIFFICULTY_LEVEL::MEDIUM: return {0, 0};
        case GameMaster::DIFFICULTY_LEVEL::HARD: return {0.5f, 0};
    }
    return {};
}

// Signed angle in degrees, -180..180, that turns `from` onto `to`.
float SignedAngle(Vec2 from, Vec2 to) { return Vec2::Angle({Vec2::Dot(from, to), Vec2::Cross(from, to)}); }

}  // namespace

void SoccerPlayer::Awake() {
    body_ = GetComponent<Rigidbody>();
    box_ = GetComponent<BoxCollider>();
    animator_ = object().GetComponentInChildren<Animator>(true);
}

void SoccerPlayer::Start() {
    if (SoccerGameMaster* game = SoccerGameMaster::Instance) ball_ = game->Ball();
    // The lookup by name serves when there is no game master or it has no ball.
    if (!ball_)
        if (Object* found = scene().Find("Ball")) ball_ = found->GetComponent<Ball_Soccer>();
}

void SoccerPlayer::SetUp(Joystick* stick, Label* text, PLAYER playerID, const RoundContext& round) {
    team = round.TeamOf(playerID);
    player = playerID;
    isBOT = round.IsBot(playerID);
    level_ = round.BotLevel(playerID);
    // SetUp can run again for a new round; a handler left over from the last one would react to
    // the same release too.
    Unsubscribe();
    joystick = stick;
    // A bot gets no handler, so a touch on its seat's stick cannot make it shoot.
    if (stick && !isBOT) {
        subscribed_ = stick;
        releaseToken_ = stick->onRelease.Add(*this, [this] { HandleTouchUpEvent(); });
    }
    scoreText = text;
    // The current pose becomes the kick-off pose, which ResetPosition restores and a defending bot
    // runs home to.
    startPosition = object().Position();
    startRotation = object().Rotation();
    targetHeading = startRotation;
}

void SoccerPlayer::Unsubscribe() {
    if (Joystick* stick = subscribed_.Get()) stick->onRelease.Remove(releaseToken_);
    subscribed_ = nullptr;
}

void SoccerPlayer::SetRunning(bool on) {
    if (Animator* animator = animator_.Get()) animator->SetBool("isRunning", on);
}

void SoccerPlayer::Play() {
    state = State::PLAYING;
    movementState = MovementState::STOP;
    SetRunning(false);
    if (Rigidbody* body = body_.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
}

void SoccerPlayer::Stop() {
    state = State::READY;
    StopMove();
}

void SoccerPlayer::ResetPosition() {
    if (Rigidbody* body = body_.Get()) {
        body->SetPosition(startPosition);
        body->SetRotation(startRotation);
    }
    targetHeading = startRotation;
    StopMove();
    state = State::READY;
    // Forgets the last seen place, so the ball's jump from the net to the centre is not taken for
    // a very fast ball.
    ballWatched_ = false;
}

void SoccerPlayer::FixedUpdate() {
    if (state != State::PLAYING) return;
    if (isBOT)
        AIControl(time().deltaTime);
    else
        ManualControl();
}

void SoccerPlayer::ManualControl() {
    // Without a joystick the direction is zero and the footballer stands.
    Vec2 direction = joystick ? joystick->Direction() : Vec2{};
    if (direction.SqrLength() > kStickThreshold)
        Run(direction);
    else
        StopMove();
}

void SoccerPlayer::HandleTouchUpEvent() {
    // Letting go of the stick is the shot; without the ball it does nothing here, and the next
    // step stops the run.
    if (isHoldingTheBall) Shoot();
}

void SoccerPlayer::Run(Vec2 direction) {
    Rigidbody* body = body_.Get();
    if (!body) return;
    float step = time().fixedDeltaTime;
    movementState = MovementState::RUN;
    Vec2 facing = object().Up();
    // The run follows where the body faces, not where the stick points, so a change of direction
    // becomes an arc. runSpeed is scaled by the step: at 0.02 s a value of 200 gives 4 units per
    // second.
    body->SetVelocity(facing * runSpeed * step);
    float rotation = body->Rotation();
    // Built from the signed difference rather than an absolute angle, so it is at most 180 degrees
    // away and the body turns the shorter way round.
    targetHeading = rotation + SignedAngle(facing, direction);
    // Each step covers a share of the remaining turn: at rotation 10 with a target of 100 and a
    // share of 0.2, the body goes to 28. The clamp keeps a large turningSpeed from swinging past
    // the target.
    body->SetRotation(rotation + (targetHeading - rotation) * std::clamp(turningSpeed * step, 0.0f, 1.0f));
    SetRunning(true);
}

void SoccerPlayer::StopMove() {
    movementState = MovementState::STOP;
    SetRunning(false);
    if (Rigidbody* body = body_.Get()) body->SetVelocity({});
}

// ---------------------------------------------------------------- the ball

void SoccerPlayer::OnTriggerEnter(const Contact& contact) {
    // Only the ball sensor takes the ball; other colliders of the footballer may touch it without
    // effect.
    if (contact.collider != ballSensor.Get() || contact.other->name != "Ball") return;
    Ball_Soccer* ball = contact.other->GetComponent<Ball_Soccer>();
    // The physics reports the touch again when a ball changes between kinematic and dynamic:
    // a carrier does not take its own ball, nor one it has only just shot.
    if (!ball || ball->GetState() != Ball_Soccer::State::PLAY || ball->GetPlayerHolding() == this ||
        ball->JustShotBy(this))
        return;
    Log::Info("GOt the ball");
    TakeTheBall(*ball);
}

void SoccerPlayer::TakeTheBall(Ball_Soccer& ball) {
    // The ball is held right at the body, so the two must not collide while it is carried.
    // LoseTheBall and Shoot turn the collision on again.
    if (Collider* box = box_.Get()) scene().physics().IgnoreCollision(box, ball.Circle(), true);
    if (Object* point = ballPoint.Get()) ball.object().SetPosition(point->Position());
    ball.object().SetParent(&object(), true);
    if (Rigidbody* body = ball.Body()) {
        body->SetVelocity({});
        // As a kinematic body it is no longer moved by forces or knocks and goes where its carrier
        // goes.
        body->SetType(BodyType::KINEMATIC);
    }
    isHoldingTheBall = true;
    // Drawn once for each take, so an EASY bot keeps to one line at the goal instead of wavering
    // on every step.
    if (float noise = SightOf(level_).aimNoise; isBOT && noise > 0) aimOffset_ = engine().random().Range(-noise, noise);
    SoccerPlayer* previous = ball.GetPlayerHolding();
    // The former carrier is read before the holder is overwritten, and told here that it lost the
    // ball; otherwise it would still believe it holds it and could shoot it from a distance.
    if (previous && previous != this && previous->player != player) previous->LoseTheBall();
    ball.SetPlayerHolding(this);
}

void SoccerPlayer::LoseTheBall() {
    // The ball's parent and holder are left alone, because on a tackle they already belong, or are
    // about to belong, to the new carrier.
    isHoldingTheBall = false;
    if (Ball_Soccer* ball = ball_.Get(); ball && box_)
        scene().physics().IgnoreCollision(box_.Get(), ball->Circle(), false);
    Log::Info(std::string(PlayerName(player)) + " => LoseTheBall...");
}

void SoccerPlayer::Shoot() {
    Ball_Soccer* ball = ball_.Get();
    if (!ball) return;
    // Has to precede the impulse, which would not move a kinematic body.
    ball->Release();
    // The shot goes where the body faces at this moment, even if it has not finished turning to
    // the stick.
    if (Rigidbody* body = ball->Body()) body->AddImpulse(object().Up().Normalized() * shootForce);
    // Keeps the sensor, which the ball is still touching, from taking it straight back.
    ball->MarkShot(this);
    isHoldingTheBall = false;
    ball->SetPlayerHolding(nullptr);
    if (Collider* box = box_.Get()) scene().physics().IgnoreCollision(box, ball->Circle(), false);
    std::string seat = PlayerName(player);
    Log::Info(seat + " => Shoot...");
    Log::Info(seat + " => isHoldingTheBall = " + (isHoldingTheBall ? "True" : "False"));
    Log::Info(seat + " => ball.GetPlayerHolding() = null");
    if (SoccerGameMaster* game = SoccerGameMaster::Instance) game->Kicked(ball->object().Position());
}

// ---------------------------------------------------------------- the bot

void SoccerPlayer::ChooseAIState() {
    // The state is changed only when the ball gives a reason: while it waits READY for a kick-off,
    // the bot keeps its former task.
    Ball_Soccer* ball = ball_.Get();
    if (!ball) return;
    Ball_Soccer::State ballState = ball->GetState();
    if (isHoldingTheBall) {
        if (ballState == Ball_Soccer::State::PLAY) aiState = AIState::ATTACK;
        return;
    }
    if (ballState == Ball_Soccer::State::GOAL) {
        aiState = AIState::DEFENSE;
    } else if (ballState == Ball_Soccer::State::PLAY) {
        SoccerPlayer* carrier = ball->GetPlayerHolding();
        // A team-mate with the ball sends the bot home; a loose ball or one held by a rival is
        // chased.
        aiState = carrier && carrier->team == team ? AIState::DEFENSE : AIState::CHASING;
    }
}

void SoccerPlayer::WatchBall(float dt) {
    Ball_Soccer* ball = ball_.Get();
    if (!ball) return;
    BotSight sight = SightOf(level_);
    Vec2 at = ball->object().Position();
    // Measured from its steps, so a carried ball counts as moving too.
    Vec2 velocity = ballWatched_ && dt > 0 ? (at - ballWas_) / dt : Vec2{};
    ballWas_ = at;
    // For example, a ball that moved 0.1 units in a 0.02 s step has a speed of 5 units per second,
    // so HARD runs to a point 2.5 units ahead of it, and the other levels to the ball itself.
    seenBall_ = at + velocity * sight.lead;
    ballWatched_ = true;
}

// The bot's lines are written when it takes up a task, not on every step of it.
void SoccerPlayer::AIControl(float dt) {
    AIState was = aiState;
    // Done in every state, not just when chasing, so the last seen place is one step old when a
    // chase begins.
    WatchBall(dt);
    ChooseAIState();
    bool changed = aiState != was || !aiLogged_;
    aiLogged_ = true;
    switch (aiState) {
        case AIState::DEFENSE:
            if (changed) Log::Info("Defense => AI");
            // Inside the radius the bot stops, since running at full speed for the exact point
            // would carry it past and back again.
            if (Vec2::Distance(object().Position(), startPosition) < kHomeRadius)
                StopMove();
            else
                Run(startPosition - object().Position());
            break;
        case AIState::ATTACK:
            if (changed) Log::Info("Find the way to SHOOT => AI");
            // The offset shifts the aim along y, across the goal's mouth.
            if (Object* goal = competitorGoalTrans.Get()) Run(goal->Position() + Vec2{0, aimOffset_} - object().Position());
            // Only time spent attacking counts, and a count that has not run out is carried on
            // into the next attack.
            holdingBallTIMER_AI += dt;
            if (holdingBallTIMER_AI > holdingBallTime_AI) {
                // The task can outlast possession, because ChooseAIState may leave it unchanged,
                // so the ball is checked for once more.
                if (isHoldingTheBall) Shoot();
                holdingBallTIMER_AI = 0;
                // EASY draws a new holding time after each one runs out, so its shots come at
                // uneven intervals; the other levels keep theirs.
                if (level_ == GameMaster::DIFFICULTY_LEVEL::EASY)
                    holdingBallTime_AI = engine().random().Range(kEasyHoldMin, kEasyHoldMax);
            }
            break;
        case AIState::CHASING:
            if (changed) Log::Info("Get the BALL => AI");
            // Heads for the foreseen place that WatchBall stored on this same step.
            if (ball_) Run(seenBall_ - object().Position());
            break;
        case AIState::IDLE: break;
    }
}

}  // namespace cp
