/*
 * Each hit restarts a short timer, and until it runs out Update puts the picture at a random spot
 * near its rest position.
 */
#include "games/pinball/Bouncy_PinBall.h"

#include <cmath>

#include "games/pinball/PinBallGameMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/time/Clock.h"

namespace cp {

Object* Bouncy_PinBall::Art() const { return object().FindChild("Art"); }

void Bouncy_PinBall::Start() {
    // Each offset is added to this fixed spot, so shakes do not add up.
    if (Object* art = Art()) restPosition_ = art->LocalPosition();
}

void Bouncy_PinBall::StartShake() {
    shakeTmer = shakeDuration;
    enaShake = true;
}

void Bouncy_PinBall::Update() {
    Object* art = Art();
    if (!enaShake || !art) return;
    if ((shakeTmer -= time().deltaTime) <= 0) {
        enaShake = false;
        art->SetLocalPosition(restPosition_);
        return;
    }
    Random& random = engine().random();
    // The square root spreads the spots evenly over the disc: a Value of 0.25 gives radius 0.1,
    // half of shakeAmount.
    float angle = random.Range(0.0f, 360.0f), radius = shakeAmount * std::sqrt(random.Value());
    art->SetLocalPosition(restPosition_ + Vec2::FromAngle(angle) * radius);
}

void Bouncy_PinBall::OnCollisionEnter(const Contact&) {
    StartShake();
    Random& random = engine().random();
    if (PinBallGameMaster* game = PinBallGameMaster::Instance)
        game->audio().PlaySound("bouncing", random.Range(0.5f, 1.0f), random.Range(0.5f, 1.0f));
}

}  // namespace cp
