/*
 * Keeps the puck moving and under its top speed, flashes and sounds it when struck, and turns its
 * entry into a goal into a point. Each physics step first nudges a puck that has rested too long
 * and then caps its speed, so the cap has the last word. Collisions start the flash and the sound
 * pause, and Update runs both down. Scoring depends on the game master's state, the nudge on the
 * puck's own `state`.
 */
#include "games/hockey4/Hockey4_Buck.h"

#include "games/common/SpeedLimit.h"
#include "games/hockey4/Hockey4GameMaster.h"
#include "platform/time/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/draw/ShapeRenderer.h"

namespace cp {

void Hockey4_Buck::Awake() {
    body_ = GetComponent<Rigidbody>();
    sprite_ = GetComponent<ShapeRenderer>();
    if (sprite_) originalColor = sprite_->color;
}

void Hockey4_Buck::ResetPosition() {
    Rigidbody* body = body_.Get();
    if (!body) return;
    body->SetPosition({0, 0});
    body->SetVelocity({});
    body->SetAngularVelocity(0);
}

void Hockey4_Buck::FixedUpdate() {
    NudgeWhenResting(Component::time().fixedDeltaTime);
    LimitSpeed();
}

// Towards the middle, where someone can reach it; from the middle, any way.
void Hockey4_Buck::NudgeWhenResting(float dt) {
    Rigidbody* body = body_.Get();
    if (!body || state != State::PLAY || body->Velocity().Length() >= kRestSpeed) {
        restTimer_ = 0;
        return;
    }
    restTimer_ += dt;
    if (restTimer_ < kNudgeAfter) return;
    restTimer_ = 0;
    Vec2 toMiddle = -body->Position();
    // Within 0.5 of the centre a random angle is used, as the way to the middle shrinks to nothing
    // there. A puck at (3, 4) is 5 away, so it leaves along (-0.6, -0.8) at a velocity of (-0.96,
    // -1.28).
    Vec2 way = toMiddle.Length() > 0.5f ? toMiddle.Normalized() : Vec2::FromAngle(engine().random().Range(0.0f, 360.0f));
    body->SetVelocity(way * kNudgeSpeed);
}

void Hockey4_Buck::LimitSpeed() {
    if (Rigidbody* body = body_.Get()) cp::LimitSpeed(*body, maxSpeed);
}

void Hockey4_Buck::OnCollisionEnter(const Contact&) {
    if (ShapeRenderer* sprite = sprite_.Get()) sprite->color = brightColor;
    // `lightUpTimer` is left running, so a second hit during a flash does not lengthen it.
    isLightingUp = true;
    Hockey4GameMaster* game = Hockey4GameMaster::Instance;
    if (!game || !game->Round().soundOn() || isJustSfx) return;
    isJustSfx = true;
    game->audio().PlaySound("kach", engine().random().Range(0.8f, 1.2f));
}

void Hockey4_Buck::Update() {
    float dt = Component::time().deltaTime;
    if (isJustSfx) {
        timer += dt;
        if (timer > time) {
            timer = 0;
            isJustSfx = false;
        }
    }
    if (isLightingUp) {
        lightUpTimer += dt;
        if (lightUpTimer > kLitTime) {
            if (ShapeRenderer* sprite = sprite_.Get()) sprite->color = originalColor;
            isLightingUp = false;
            lightUpTimer = 0;
        }
    }
}

void Hockey4_Buck::OnTriggerEnter(const Contact& contact) {
    Hockey4GameMaster* game = Hockey4GameMaster::Instance;
    if (!game || game->gameState != Hockey4GameMaster::GameState::PLAYING) return;
    const std::string& area = contact.other->name;
    if (area != "LeftGoal" && area != "RightGoal") return;
    // The point goes to the team attacking that goal: blue guards the right half, so the left goal
    // counts for blue.
    game->IncreaseScore(area == "LeftGoal" ? Hockey4GameMaster::kBlueTeam : Hockey4GameMaster::kRedTeam);
    if (Rigidbody* body = body_.Get()) body->SetVelocity({});
    Stop();
    game->audio().PlaySound("whistle");
}

}  // namespace cp
