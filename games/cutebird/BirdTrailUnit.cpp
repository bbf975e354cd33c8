/*
 * Starts a shrink, a fade and a timed destroy together; the fade is skipped when the object has no
 * ShapeRenderer.
 */
#include "games/cutebird/BirdTrailUnit.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void BirdTrailUnit::Start() {
    TweenManager& tweens = scene().tweens();
    tweens.Scale(&object(), Vec2{}, kLife);
    if (auto* art = GetComponent<ShapeRenderer>()) tweens.Fade(art, &art->color, 0, kFade);
    object().Destroy(kLife);
}

}  // namespace cp
