/*
 * Turns button events or a bot's timers into the same two moves, Shoot and Jump, on a body that
 * physics keeps wobbling. SetUp binds the seat to its button, label and bot level; Play then opens
 * the moves, which both check `state`, and Stop or ResetPosition closes them again. Standing works
 * whatever the state, while Update times the leg's return and steps the bot only in PLAYING. A bot
 * steers by writing `botLean_`, which Standing adds to the upright angle, so leaning and balance
 * share one torque.
 */
#include "games/oddsoccer/OddSoccerPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/oddsoccer/OddSoccerBall.h"
#include "games/oddsoccer/OddSoccerGameMaster.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/draw/Renderer.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

namespace {

// How a bot's level follows the ball: seconds it takes to catch up with
// where the ball went, how far ahead on its flight it looks, how far it leans
// its way there at most (degrees; an EASY bot hardly), and
// whether it kicks a ball at its foot between its timed kicks.
struct BotSight {
    float reaction = 0;
    float lead = 0;
    float maxLean = 0;
    bool kicksAtTheFoot = false;
};

// MEDIUM trails the ball and HARD looks ahead of it, so no level uses both `reaction` and `lead`.
// A value outside the three gets all zeros, which means no lean and no kicks at the foot.
BotSight SightOf(GameMaster::DIFFICULTY_LEVEL level) {
    switch (level) {
        case GameMaster::DIFFICULTY_LEVEL::EASY: return {0, 0, 4, false};
        case GameMaster::DIFFICULTY_LEVEL::MEDIUM: return {0.2f, 0, 12, true};
        case GameMaster::DIFFICULTY_LEVEL::HARD: return {0, 0.25f, 20, true};
    }
    return {};
}

}  // namespace

void OddSoccerPlayer::Awake() { body_ = GetComponent<Rigidbody>(); }

Collider* OddSoccerPlayer::LegCollider() const {
    Object* leg = shootingLeg.Get();
    return leg ? leg->GetComponent<Collider>() : nullptr;
}

void OddSoccerPlayer::Start() {
    // The leg is solid only from Shoot until ReverseLeg, so at rest it passes through the ball.
    if (Collider* leg = LegCollider()) leg->SetTrigger(true);
    if (Object* leg = shootingLeg.Get()) leg_.Take(leg->GetComponent<HingeJoint>());
    motorSpeed_shootingLeg = leg_.TemplateSpeed();
    startPosition = object().Position();
    startRotation = object().Rotation();
    state = State::PLAYING;
}

void OddSoccerPlayer::SetUp(Button* button, Label* text, PLAYER playerID, Object* ground, const RoundContext& round) {
    player = playerID;
    team = round.TeamOf(playerID);
    isBOT = round.IsBot(playerID);
    // Dropping the old handlers first keeps a repeated SetUp from making one press call Shoot
    // twice. `subscribed_` remembers which button the tokens belong to.
    Unsubscribe();
    controlButton = button;
    if (button) {
        subscribed_ = button;
        pressToken_ = button->onPress.Add(*this, [this] { Shoot(); });
        releaseToken_ = button->onRelease.Add(*this, [this] { Jump(); });
    }
    scoreText = text;
    if (text) text->text = std::to_string(0);
    groundTrans = ground;
    // The template's leg ends 0.67 below the body's centre and its foot 0.625 below, so a solid
    // leg would catch on the ground in a kick.
    if (Collider* legCollider = LegCollider(); legCollider && ground)
        if (Collider* floor = ground->GetComponent<Collider>()) scene().physics().IgnoreCollision(legCollider, floor);
    if (!isBOT) return;
    level = playerIdentify ? round.DrawBotLevel(playerID) : round.BotLevel(playerID);
}

void OddSoccerPlayer::Unsubscribe() {
    if (Button* button = subscribed_.Get()) {
        button->onPress.Remove(pressToken_);
        button->onRelease.Remove(releaseToken_);
    }
    subscribed_ = nullptr;
}

void OddSoccerPlayer::Play() {
    state = State::PLAYING;
    if (Rigidbody* body = body_.Get()) body->SetType(BodyType::DYNAMIC);
    SetUpSortingLayer();
}

void OddSoccerPlayer::SetUpSortingLayer() {
    std::vector<Renderer*> pictures = object().GetComponentsInChildren<Renderer>(true);
    for (Renderer* r : pictures) r->sortingLayer = sortingLayer;
    Log::Info("SetUpSortingLayer() = " + std::to_string(pictures.size()));
}

// Each physics step, a torque back towards upright in proportion to how far it leans.
void OddSoccerPlayer::Standing() {
    Rigidbody* body = body_.Get();
    if (!body) return;
    // Folds the error into -180 to 180 so that the body rights itself the short way: upright at 0
    // with the body at 350 gives -350, then 10, and a torque of 10 * 0.2 = 2.
    float e = std::fmod(restRotation + botLean_ - body->Rotation(), 360.0f);
    if (e < 0) e += 360;
    if (e > 180) e -= 360;
    body->AddTorque(e * muscleStanding);
}

void OddSoccerPlayer::Update() {
    float dt = time().deltaTime;
    if (state == State::PLAYING) {
        if (isJustShoot && (shootDelayTimer += dt) >= kLegBack) {
            shootDelayTimer = 0;
            ReverseLeg();
        }
        if (isBOT) BotStep(dt);
    }
    if (!isGrounded && (timerRevealIsGround += dt) >= kAirborneRelief) {
        isGrounded = true;
        timerRevealIsGround = 0;
    }
}

// A bot leans towards a spot just behind the ball, so the hops it makes carry it there.
void OddSoccerPlayer::LeanTowardsTheBall(float dt) {
    OddSoccerGameMaster* game = OddSoccerGameMaster::Instance;
    OddSoccerBall* ball = game ? game->Ball() : nullptr;
    if (!ball) return;
    float behind = SeenBall(*ball, dt).x - (isFacingRight ? kBehindTheBall : -kBehindTheBall);
    float dx = behind - object().Position().x;
    float most = SightOf(level).maxLean;
    // Positive rotation is counter-clockwise, so leaning towards +x needs a negative angle. A spot
    // 1 unit to the right asks for 6 degrees: -6 at MEDIUM, held to -4 at EASY.
    botLean_ = -std::clamp(dx * kLeanPerUnit, -most, most);
}

Vec2 OddSoccerPlayer::SeenBall(const OddSoccerBall& ball, float dt) {
    BotSight sight = SightOf(level);
    Vec2 at = ball.object().Position();
    if (Rigidbody* body = ball.Body()) at += body->Velocity() * sight.lead;
    // The first look after a reset takes the ball's place as it is, so the estimate does not glide
    // in from the last rally. Later looks at MEDIUM close dt / 0.2 of the gap: a tenth in a 0.02 s
    // frame, and all of it once a frame lasts 0.2 s.
    if (!seen_ || sight.reaction <= 0)
        seenBall_ = at;
    else
        seenBall_ += (at - seenBall_) * std::min(1.0f, dt / sight.reaction);
    seen_ = true;
    return seenBall_;
}

bool OddSoccerPlayer::BallAtFoot(const OddSoccerBall& ball) const {
    Vec2 hip = object().Position() + object().Up() * kHipHeight;
    Vec2 off = ball.object().Position() - hip;
    float ahead = isFacingRight ? off.x : -off.x;
    // An offset of 0.6 ahead and 0.5 down passes, being about 0.78 long; at 0.4 ahead the ball is
    // too close in to count.
    return ahead > 0.45f && off.Length() < kFootReach && off.y < 0;
}

void OddSoccerPlayer::KickAtTheFoot(float dt) {
    OddSoccerGameMaster* game = OddSoccerGameMaster::Instance;
    OddSoccerBall* ball = game ? game->Ball() : nullptr;
    sinceKick_ += dt;
    // Two leg-back times, 1 s in all, must pass since the last kick of either kind, because Shoot
    // clears `sinceKick_`.
    if (SightOf(level).kicksAtTheFoot && ball && sinceKick_ >= 2 * kLegBack && BallAtFoot(*ball)) Shoot();
}

void OddSoccerPlayer::BotStep(float dt) {
    LeanTowardsTheBall(dt);
    KickAtTheFoot(dt);
    Random& random = engine().random();
    if ((aiShootTimer += dt) >= aiShootTime) {
        Shoot();
        isJustShootAI = true;
        aiShootTimer = 0;
        aiShootTime = float(random.Range(1, 3));
    }
    // Only a timed kick arms the jump, and its timer runs just while armed, so kicks at the foot
    // add no jumps.
    if (isJustShootAI && (aiJumpTimer += dt) >= aiJumpTime) {
        isJustShootAI = false;
        Jump();
        aiJumpTimer = 0;
        aiJumpTime = float(random.Range(1, 3));
    }
}

void OddSoccerPlayer::Shoot() {
    if (state != State::PLAYING) return;
    leg_.Drive(isFacingRight ? -motorSpeed_shootingLeg : motorSpeed_shootingLeg);
    if (Collider* leg = LegCollider()) leg->SetTrigger(false);
    isJustShoot = true;
    shootDelayTimer = 0;
    sinceKick_ = 0;
}

void OddSoccerPlayer::ReverseLeg() {
    leg_.Drive(isFacingRight ? kLegReturnSpeed : -kLegReturnSpeed);
    // As a trigger the leg swings back without dragging the ball along.
    if (Collider* leg = LegCollider()) leg->SetTrigger(true);
}

void OddSoccerPlayer::Jump() {
    if (state != State::PLAYING || !isGrounded) return;
    if (Rigidbody* body = body_.Get()) body->AddImpulse(object().Up().Normalized() * forceJump);
    isGrounded = false;
    timerRevealIsGround = 0;
}

void OddSoccerPlayer::OnCollisionEnter(const Contact& contact) {
    if (contact.other->tag == "Ground") isGrounded = true;
}

void OddSoccerPlayer::ResetPosition() {
    if (Rigidbody* body = body_.Get()) {
        body->SetPosition(startPosition);
        body->SetRotation(startRotation);
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    ReverseLeg();
    state = State::READY;
    seen_ = false;
}

}  // namespace cp
