/*
 * Runs the ball's physics step in a fixed order: cap the speed, choose the pull, nudge if resting,
 * look for a ball off the table. Goals and lost balls are handed to PinBallGameMaster, which
 * destroys the ball.
 */
#include "games/pinball/Ball_PinBall.h"

#include <cmath>

#include "games/common/SpeedLimit.h"
#include "games/pinball/PinBallGameMaster.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Clock.h"

namespace cp {

void Ball_PinBall::Awake() { body_ = GetComponent<Rigidbody>(); }

void Ball_PinBall::FixedUpdate() {
    Rigidbody* body = body_.Get();
    if (!body) return;
    LimitSpeed(*body, maxSpeed);
    // The world pulls towards -x: flipped on the right half, each half drains to its own end.
    body->SetGravityScale(body->Position().x > 0 ? -1.0f : 1.0f);
    NudgeWhenResting(time().fixedDeltaTime);
    // Checked last, because BallLost destroys this ball's object.
    Vec2 at = body->Position();
    if (std::abs(at.x) > tableHalfSize.x || std::abs(at.y) > tableHalfSize.y)
        if (PinBallGameMaster* game = PinBallGameMaster::Instance) game->BallLost(object());
}

void Ball_PinBall::NudgeWhenResting(float dt) {
    Rigidbody* body = body_.Get();
    if (body->Velocity().Length() >= kRestSpeed) {
        restTimer_ = 0;
        return;
    }
    if ((restTimer_ += dt) < kNudgeAfter) return;
    restTimer_ = 0;
    Vec2 toMiddle{body->Position().x > 0 ? -1.0f : 1.0f, 0};
    // Replaces the velocity rather than adding to it: at x 3 the ball leaves at -7, at exactly 0
    // it leaves at +7.
    body->SetVelocity(toMiddle * kNudgeSpeed);
}

void Ball_PinBall::OnTriggerEnter(const Contact& contact) {
    const std::string& name = contact.other->name;
    if (name != "GoalLeft" && name != "GoalRight") return;
    if (PinBallGameMaster* game = PinBallGameMaster::Instance) game->BallInGoal(object(), name);
}

}  // namespace cp
