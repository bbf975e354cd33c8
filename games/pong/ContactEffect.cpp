/*
 * Runs two tweens at once, a random scale and a fade of the picture if there is one, and has the
 * object destroyed after `time` seconds.
 */
#include "games/pong/ContactEffect.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void ContactEffect::Start() {
    TweenManager& tweens = scene().tweens();
    tweens.Scale(&object(), engine().random().Range(0.7f, 1.2f), time);
    if (auto* picture = GetComponent<ShapeRenderer>())
        tweens.Float(picture, picture->alpha, 0, 0.3f, [picture](float a) { picture->alpha = a; });
    object().Destroy(time);
}

}  // namespace cp
