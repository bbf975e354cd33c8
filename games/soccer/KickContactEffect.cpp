/*
 * Plays the puff as one sequence, scaling the object from 0 to 1 and then fading its picture to
 * clear. If no sprite was assigned or found among the children, only the growth plays.
 */
#include "games/soccer/KickContactEffect.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void KickContactEffect::Start() {
    if (!sprite) sprite = object().GetComponentInChildren<ShapeRenderer>(true);
    Object& self = object();
    self.SetLocalScale(0);
    TweenManager& tweens = scene().tweens();
    TweenHandle sequence = tweens.NewSequence(&self).Append(tweens.Scale(&self, 1.0f, kGrowTime));
    if (ShapeRenderer* picture = sprite.Get()) sequence.Append(tweens.Fade(picture, &picture->color, 0, kFadeTime));
}

}  // namespace cp
