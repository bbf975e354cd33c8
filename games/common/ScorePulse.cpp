/*
 * Plays one 0.9 s swell on a score holder, doing nothing for null.
 */
#include "games/common/ScorePulse.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void PulseScoreHolder(Object* holder) {
    if (!holder) return;
    TweenManager& tweens = holder->scene().tweens();
    // Drops a running pulse, so two never fight over the scale.
    tweens.KillAll(holder);
    tweens.NewSequence(holder)
        .Append(tweens.Scale(holder, 1.1f, 0.2f))
        .AppendInterval(0.5f)
        .Append(tweens.Scale(holder, 1.0f, 0.2f));
}

}  // namespace cp
