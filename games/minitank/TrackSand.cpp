/*
 * Fades a mark's alpha to zero over fadeTime and removes the object after lifeTime, both counted
 * from Start.
 */
#include "games/minitank/TrackSand.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void TrackSand::Start() {
    if (auto* sprite = GetComponent<ShapeRenderer>())
        scene().tweens().Float(sprite, sprite->alpha, 0, fadeTime, [sprite](float a) { sprite->alpha = a; });
    object().Destroy(lifeTime);
}

}  // namespace cp
