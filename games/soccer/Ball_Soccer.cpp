/*
 * Keeps the ball in one of three states and turns its arrival in a goal area into a score. A loose
 * ball is noticed by OnTriggerEnter, while a carried one follows its carrier's ballPoint and
 * searches for the areas in FixedUpdate. Both ways end in Score, which leaves PLAY before it tells
 * SoccerGameMaster, so one arrival is not counted twice.
 */
#include "games/soccer/Ball_Soccer.h"

#include "games/common/SpeedLimit.h"
#include "games/soccer/SoccerGameMaster.h"
#include "games/soccer/SoccerPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

namespace {
constexpr const char* kLeftGoal = "GoalTriggerLeft";
constexpr const char* kRightGoal = "GoalTriggerRight";
}  // namespace

void Ball_Soccer::Awake() {
    body_ = GetComponent<Rigidbody>();
    circle_ = GetComponent<CircleCollider>();
    pitch_ = object().Parent();
}

void Ball_Soccer::Update() {
    if (!justShooted) return;
    timerShootDelay += time().deltaTime;
    if (timerShootDelay >= timeShootDelay) {
        timerShootDelay = 0;
        justShooted = false;
    }
}

void Ball_Soccer::FixedUpdate() {
    Rigidbody* body = body_.Get();
    if (!body) return;
    if (state == State::PLAY) {
        LimitSpeed(*body, maxVelocity);
        FollowCarrier();
        CheckCarriedIntoGoal();
        return;
    }
    // Outside PLAY the ball is pinned again on each step, so a footballer running into it cannot
    // push it away.
    body->SetPosition(lockPos);
    body->SetVelocity({});
}

void Ball_Soccer::FollowCarrier() {
    SoccerPlayer* carrier = _playerHolding.Get();
    // The holder alone is not enough: once Release has moved the ball back under the pitch, it
    // must no longer be pulled to the feet, even if the holder is still set.
    if (!carrier || object().Parent() != &carrier->object()) return;
    if (Object* point = carrier->ballPoint.Get()) object().SetPosition(point->Position());
}

void Ball_Soccer::CheckCarriedIntoGoal() {
    if (!_playerHolding) return;
    CircleCollider* circle = GetComponent<CircleCollider>();
    float radius = circle ? circle->Radius() : 0.1f;
    for (Collider* area : scene().physics().OverlapCircle(object().Position(), radius, kAllLayers, true)) {
        const std::string& name = area->object().name;
        if (name == kLeftGoal || name == kRightGoal) {
            Score(name == kLeftGoal);
            // One area is enough; Score has already cleared the holder and left PLAY.
            return;
        }
    }
}

void Ball_Soccer::ResetPosition() {
    if (Rigidbody* body = body_.Get()) {
        body->SetPosition({0, 0});
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    // Without this the next pinned step would pull the ball back to where it lay in the net.
    lockPos = {0, 0};
    // Until the delay ends the old state stays, and a Play() called within these 0.2 s would be
    // overwritten by READY.
    delayExecuter.Execute(kReadyAfterReset, [this](const DelayExecuter::Parameters&) { state = State::READY; });
}

void Ball_Soccer::SetPlayerHolding(SoccerPlayer* player) { _playerHolding = player; }

void Ball_Soccer::Release() {
    object().SetParent(pitch_.Get(), true);
    if (Collider* circle = circle_.Get()) circle->SetTrigger(false);
    if (Rigidbody* body = body_.Get()) body->SetType(BodyType::DYNAMIC);
}

void Ball_Soccer::HandleGoalEvent() {
    state = State::GOAL;
    // Taken before the ball is freed, so it is pinned where it crossed into the goal.
    lockPos = object().Position();
    Release();
    // Nobody carries a ball in the net: a stale carrier would later take it from whoever holds it.
    if (SoccerPlayer* carrier = _playerHolding.Get()) carrier->LoseTheBall();
    _playerHolding = nullptr;
    if (SoccerGameMaster* game = SoccerGameMaster::Instance) game->audio().PlaySound("whistle");
}

void Ball_Soccer::Shoot(Vec2 force) {
    if (justShooted || state != State::PLAY) return;
    if (Rigidbody* body = body_.Get()) body->AddImpulse(force);
    // With no shooter recorded JustShotBy is false for every footballer, so anyone may take the
    // ball at once, but another Shoot is refused for 0.2 s.
    MarkShot(nullptr);
    Random& random = engine().random();
    float pitch = random.Range(0.9f, 1.2f), volume = random.Range(0.5f, 0.7f);
    if (SoccerGameMaster* game = SoccerGameMaster::Instance) game->audio().PlaySound("shoot_ball", pitch, volume);
}

void Ball_Soccer::MarkShot(SoccerPlayer* shooter) {
    justShooted = true;
    timerShootDelay = 0;
    shooter_ = shooter;
}

void Ball_Soccer::OnCollisionEnter(const Contact& contact) {
    Rigidbody* body = body_.Get();
    if (!body) return;
    if (contact.other->name == "Net") body->SetVelocity({});
    if (state == State::PLAY) body->SetAngularVelocity(engine().random().Range(-kSpinOnContact, kSpinOnContact));
}

void Ball_Soccer::OnTriggerEnter(const Contact& contact) {
    const std::string& name = contact.other->name;
    // After the first goal the state is GOAL, so further touches of the area are ignored until
    // play resumes.
    if (state != State::PLAY || (name != kLeftGoal && name != kRightGoal)) return;
    Score(name == kLeftGoal);
}

void Ball_Soccer::Score(bool leftGoal) {
    // Must come first: it frees the ball and its carrier before the master reacts to the score.
    HandleGoalEvent();
    if (SoccerGameMaster* game = SoccerGameMaster::Instance)
        game->IncreaseScore(leftGoal ? GameMaster::TEAM::BLUE : GameMaster::TEAM::RED);
}

}  // namespace cp
