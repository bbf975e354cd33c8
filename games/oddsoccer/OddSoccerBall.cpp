/*
 * Runs the ball through a round: Start freezes it in the middle as a kinematic body, Play hands it
 * to the physics, and the trigger callback reports goals and outs to the OddSoccerGameMaster
 * instance. A goal puts `state` back to READY and sets the x lock that FixedUpdate enforces, and
 * both last until the next Play. A restart therefore needs Play as well as ResetPosition, since
 * ResetPosition touches neither of them.
 */
#include "games/oddsoccer/OddSoccerBall.h"

#include <algorithm>

#include "games/common/SpeedLimit.h"
#include "games/oddsoccer/OddSoccerGameMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

void OddSoccerBall::Awake() { body_ = GetComponent<Rigidbody>(); }

void OddSoccerBall::Start() {
    if (Rigidbody* body = body_.Get()) {
        body->SetPosition({0, 0});
        body->SetType(BodyType::KINEMATIC);
    }
}

void OddSoccerBall::Update() {
    float dt = time().deltaTime;
    if (justShooted && (timerShootDelay += dt) >= timeShootDelay) {
        timerShootDelay = 0;
        justShooted = false;
    }
    // One sound mutes further hits for kSoundGap, so a ball rattling between two colliders does
    // not stack up sounds.
    if (isJustPlaySound && (soundTimer += dt) >= kSoundGap) {
        soundTimer = 0;
        isJustPlaySound = false;
    }
}

void OddSoccerBall::FixedUpdate() {
    Rigidbody* body = body_.Get();
    if (!body) return;
    if (isLockXPos) {
        body->SetPosition({lockPos.x, body->Position().y});
        body->SetVelocity({0, body->Velocity().y});
        body->SetAngularVelocity(0);
    }
    LimitSpeed(*body, maxVelocity);
}

void OddSoccerBall::Play() {
    state = State::PLAY;
    if (Rigidbody* body = body_.Get()) body->SetType(BodyType::DYNAMIC);
    isLockXPos = false;
}

void OddSoccerBall::Show(bool on) {
    for (Renderer* r : object().GetComponents<Renderer>()) r->visible = on;
    // Runs on hiding and on showing, so a trail laid by the jump to the middle is wiped before the
    // ball is seen again.
    if (auto* trail = GetComponent<TrailRenderer>()) trail->Clear();
}

bool OddSoccerBall::Shown() const {
    Renderer* r = GetComponent<Renderer>();
    return r && r->visible;
}

void OddSoccerBall::ResetPosition() {
    Show(false);
    if (Rigidbody* body = body_.Get()) {
        body->SetPosition({0, 0});
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    delayExecuter.Execute(kHiddenAfterReset, [this](const DelayExecuter::Parameters&) { Show(true); });
}

void OddSoccerBall::OnCollisionEnter(const Contact& contact) {
    Rigidbody* body = body_.Get();
    if (!body) return;
    if (contact.other->name == "Net") body->SetVelocity({});
    // The sound goes with how hard it struck.
    float speed = contact.relativeVelocity.Length();
    // Speeds up to 1 are silent. A hit at 5 passes 0.5, one at 2 is raised to 0.3 and one at 15 is
    // held to 1.2.
    if (speed > 1 && !isJustPlaySound) {
        if (OddSoccerGameMaster* game = OddSoccerGameMaster::Instance)
            game->audio().PlaySound("shoot_ball", 1, std::clamp(speed / 10, 0.3f, 1.2f));
        isJustPlaySound = true;
    }
    if (state == State::PLAY) body->SetAngularVelocity(engine().random().Range(-kSpinOnContact, kSpinOnContact));
}

void OddSoccerBall::OnTriggerEnter(const Contact& contact) {
    OddSoccerGameMaster* game = OddSoccerGameMaster::Instance;
    if (state != State::PLAY || !game || !game->IsPlaying()) return;
    const std::string& area = contact.other->name;
    if (area == "LeftGoalSensor" || area == "RightGoalSensor") {
        lockPos = object().Position();
        isLockXPos = true;
        // Leaving PLAY before the score goes out makes the guard above drop later sensor contacts,
        // so one goal counts once.
        state = State::READY;
        game->IncreaseScore(area == "LeftGoalSensor" ? GameMaster::TEAM::BLUE : GameMaster::TEAM::RED);
        game->audio().PlaySound("whistle");
    } else if (area == "OutSensor") {
        game->HandleBallGoOutSide();
        game->audio().PlaySound("whistle");
    }
}

}  // namespace cp
