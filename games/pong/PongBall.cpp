/*
 * Carries one ball from launch to goal. Play sends it off in a random direction, and FixedUpdate
 * then caps its speed at each physics step and, while it is PLAYING, lifts it to `minVelocity`. A
 * solid hit makes a sound and a flash, while a goal trigger takes a life through
 * PongGameMaster::Instance and ends the ball. Start fills the body handle that the other methods
 * rely on.
 */
#include "games/pong/PongBall.h"

#include <cmath>
#include <string>

#include "games/common/SpeedLimit.h"
#include "games/pong/PongGameMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Scene.h"
#include "services/AutoDestroy.h"

namespace cp {

namespace {

// The seat whose goal a trigger area is, by the area's name.
bool GoalOwner(const std::string& area, PLAYER& owner) {
    static const std::pair<const char*, PLAYER> kGoals[] = {{"TopTrigger", PLAYER::RED},
                                                            {"BottomTrigger", PLAYER::BLUE},
                                                            {"RightTrigger", PLAYER::YELLOW},
                                                            {"LeftTrigger", PLAYER::GREEN}};
    for (auto& [name, seat] : kGoals)
        if (area == name) {
            owner = seat;
            return true;
        }
    return false;
}

void PlayTableSound(const char* name) {
    if (PongGameMaster* game = PongGameMaster::Instance) game->audio().PlaySound(name);
}

}  // namespace

void PongBall::Start() {
    body_ = GetComponent<Rigidbody>();
    Play();
}

void PongBall::Play() {
    state = State::PLAYING;
    Rigidbody* body = body_.Get();
    if (!body) return;
    body->SetType(BodyType::DYNAMIC);
    // A whole number taken as radians: 360 directions spread round the circle in no order.
    float n = float(engine().random().Range(0, 360));
    body->SetVelocity(Vec2{std::cos(n), std::sin(n)} * kLaunchSpeed);
}

void PongBall::Stop() {
    state = State::READY;
    if (Rigidbody* body = body_.Get()) {
        body->SetVelocity({});
        body->SetType(BodyType::KINEMATIC);
    }
}

void PongBall::FixedUpdate() {
    Rigidbody* body = body_.Get();
    if (!body) return;
    LimitSpeed(*body, maxVelocity);
    if (state != State::PLAYING) return;
    Vec2 v = body->Velocity();
    float speed = v.Length();
    if (speed >= minVelocity) return;
    // Below 0.001 the velocity gives no usable direction, so the ball heads for the origin
    // instead: stuck at (3, 4) it goes along (-0.6, -0.8), which at 1.5 is a velocity of (-0.9,
    // -1.2).
    Vec2 way = speed > 1e-3f ? v / speed : (-body->Position()).Normalized();
    body->SetVelocity(way * minVelocity);
}

void PongBall::OnCollisionEnter(const Contact& contact) {
    PlayTableSound("pong");
    if (contactEffect) scene().Instantiate(contactEffect, object().Parent(), contact.point);
}

void PongBall::OnTriggerEnter(const Contact& contact) {
    PLAYER owner;
    // The bots' reaction areas are triggers too, so an area without a goal's name must leave the
    // ball in play.
    if (!GoalOwner(contact.other->name, owner)) return;
    if (PongGameMaster* game = PongGameMaster::Instance) game->DecreaseScore(owner);
    CreateDeadEffect();
    object().Destroy();
}

void PongBall::CreateDeadEffect() {
    if (deadEffect) {
        // Hung on the ball's parent, not on the ball, because OnTriggerEnter destroys the ball
        // right after this.
        Object* effect = scene().Instantiate(deadEffect, object().Parent(), object().Position());
        effect->AddComponent<AutoDestroy>()->lifeTime = kDeadEffectLife;
    }
    PlayTableSound("faded");
}

}  // namespace cp
