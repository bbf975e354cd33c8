/*
 * Fades the sprite's alpha to zero over fadeTime, while the object itself stays until lifeTime has
 * run out.
 */
#include "games/minitank/TrackSand.h"

#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/ShapeRenderer.h"
#include "platform/TweenManager.h"

namespace cp {

void TrackSand::Start() {
    if (auto* sprite = GetComponent<ShapeRenderer>())
        scene().tweens().Float(sprite, sprite->alpha, 0, fadeTime, [sprite](float a) { sprite->alpha = a; });
    object().Destroy(lifeTime);
}

}  // namespace cp
