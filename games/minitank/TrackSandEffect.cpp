#include "games/minitank/TrackSandEffect.h"

#include "platform/time/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace cp {

namespace {
// Below this a body counts as at rest (a tank pinned while it turns).
constexpr float kRestSpeedSq = 1e-4f;
}  // namespace

void TrackSandEffect::FixedUpdate() {
    Rigidbody* body = tankRb.Get();
    if (!body || !trackPrefab) return;
    if (body->Velocity().SqrLength() <= kRestSpeedSq) {
        timer = 0;
        return;
    }
    timer += Component::time().fixedDeltaTime;
    if (timer < time) return;
    timer = 0;
    scene().Instantiate(trackPrefab, body->object().Parent(), object().Position(), object().Rotation());
}

}  // namespace cp
