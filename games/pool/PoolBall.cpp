/*
 * Slows, stops and pockets one ball. Each fixed step takes friction off the body, caps its speed
 * and derives movementState. Contact with a hole's trigger can end in a drop, which sets state to
 * STOP, starts the sinking tweens and tells listeners the object's name. While state is STOP the
 * ball neither drops again nor makes contact sounds, until BackInPlay.
 */
#include "games/pool/PoolBall.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/time/Clock.h"
#include "platform/tween/TweenManager.h"

namespace cp {

namespace {
constexpr Vec2 kShadowOffset{0.06f, -0.04f};
constexpr float kStoppedSpin = 3, kStillSpin = 5;
constexpr float kSlideToHole = 0.2f, kShrink = 0.4f;
constexpr float kLoudSpeed = 5;

bool IsBallName(const std::string& name) { return name == "blue" || name == "red" || name == "black" || name == "white"; }
}  // namespace

void PoolBall::Awake() {
    if (!rb) rb = GetComponent<Rigidbody>();
    if (!shadow) shadow = object().FindChild("shadow");
}

void PoolBall::Update() {
    // Placed from the ball's position each frame, so the shadow stays on the same side however the
    // ball spins.
    if (Object* s = shadow.Get()) s->SetPosition(object().Position() + kShadowOffset);
}

void PoolBall::FixedUpdate() {
    Rigidbody* body = rb.Get();
    if (!body) return;
    Slow();
    Vec2 v = body->Velocity();
    if (v.SqrLength() > maxVelocity * maxVelocity) body->SetVelocity(v.Normalized() * maxVelocity);
    bool still = body->Velocity().SqrLength() < kStoppedSqrSpeed && body->AngularVelocity() <= kStoppedSpin;
    movementState = still ? MovementState::STOPPED : MovementState::ROLLING;
}

void PoolBall::Slow() {
    Rigidbody* body = rb.Get();
    float dt = time().deltaTime;
    Vec2 v = body->Velocity();
    float speed = v.Length();
    // Scaling the vector keeps its direction, and the floor at zero stops friction from pushing
    // the ball backwards. At 1.1 a second, a speed of 2.2 is gone in two seconds. The test above
    // avoids dividing by zero.
    if (speed > 0) body->SetVelocity(v * (std::max(0.0f, speed - rollingFriction * dt) / speed));
    float spin = body->AngularVelocity();
    float slower = std::max(0.0f, std::abs(spin) - spinFriction * dt);
    if (slower != std::abs(spin)) body->SetAngularVelocity(std::copysign(slower, spin));
}

bool PoolBall::IsStopped() const {
    // A dropped ball counts as stopped, so it can't hold up a check of the whole table.
    if (state == PlayState::STOP) return true;
    Rigidbody* body = rb.Get();
    if (!body) return true;
    // The limit is squared: 0.05 means a speed of about 0.22.
    if (body->Velocity().SqrLength() > kStoppedSqrSpeed) return false;
    return body->AngularVelocity() <= kStillSpin;
}

bool PoolBall::IsBallRolledInHole(const Object& hole) const {
    return Vec2::Distance(object().Position(), hole.Position()) <= kHoleReach;
}

// Tested for as long as the contact lasts, because a ball can touch the trigger before its centre
// is within kHoleReach.
void PoolBall::OnTriggerStay(const Contact& contact) {
    if (!contact.other || contact.other->tag != "PoolHole") return;
    if (state != PlayState::PLAY || !IsBallRolledInHole(*contact.other)) return;
    DropInto(*contact.other);
}

void PoolBall::DropInto(const Object& hole) {
    if (Rigidbody* body = rb.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    // In the hole it is no longer on the table: nothing meets it there.
    for (Collider* c : object().GetComponents<Collider>()) c->SetEnabled(false);
    TweenManager& tweens = scene().tweens();
    tweens.Move(&object(), hole.Position(), kSlideToHole);
    tweens.Scale(&object(), 0.0f, kShrink);
    // Set before the event, so listeners already find the ball out of play while its tweens are
    // still running.
    state = PlayState::STOP;
    OnBallRoledInHole(object().name);
    Random& rnd = engine().random();
    float pitch = rnd.Range(0.8f, 1.2f);
    if (AudioManager* audio = audioManager.Get()) audio->PlaySound("drop", pitch, rnd.Range(0.2f, 0.3f));
}

void PoolBall::BackInPlay() {
    // A slide or shrink still running would go on moving the ball after its return.
    scene().tweens().KillAll(&object());
    for (Collider* c : object().GetComponents<Collider>()) c->SetEnabled(true);
    if (Rigidbody* body = rb.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    state = PlayState::PLAY;
}

void PoolBall::OnCollisionEnter(const Contact& contact) {
    if (state != PlayState::PLAY || !contact.other || !IsBallName(contact.other->name)) return;
    AudioManager* audio = audioManager.Get();
    Rigidbody* body = rb.Get();
    if (!audio || !body) return;
    float speed = body->Velocity().Length();
    float pitch = speed > kLoudSpeed ? 1 : engine().random().Range(0.6f, 0.8f);
    // The last argument grows with speed up to 1: speed 10 gives 0.1.
    audio->PlaySound("contact", pitch, std::min(speed / 100, 1.0f));
}

}  // namespace cp
