#include "games/fartydino/FartVfx.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void FartVfx::Start() {
    // The push follows the cloud's own up, so a cloud from a dino that falls upwards drifts down.
    if (auto* body = GetComponent<Rigidbody>()) body->AddForce({kPush.x, kPush.y * (object().LocalScale().y < 0 ? -1.0f : 1.0f)});
    object().scene().tweens().Scale(&object(), Vec2{0, 0}, kLifeTime);
    object().Destroy(kLifeTime);
}

}  // namespace cp
