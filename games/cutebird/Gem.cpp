/*
 * Replaces a taken gem with a burst parented beside it, so destroying the gem leaves the burst
 * playing.
 */
#include "games/cutebird/Gem.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace cp {

void Gem::Explosion() {
    if (collectedParticleTrans) {
        Object* burst = scene().Instantiate(collectedParticleTrans, object().Parent(), object().Position());
        burst->Destroy(kEffectLife);
    }
    s.Kill();
    object().Destroy();
}

}  // namespace cp
