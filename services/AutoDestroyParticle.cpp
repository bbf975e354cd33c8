/*
 * Polls the particle bursts under the object and puts the effect away at the first check that
 * finds none alive.
 */
#include "services/AutoDestroyParticle.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/ObjectPool.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/core/Scene.h"

namespace cp {

namespace {
constexpr float kCheckEvery = 0.5f;
}  // namespace

Routine AutoDestroyParticle::CheckIfAlive() {
    while (true) {
        co_await WaitSeconds{kCheckEvery};
        // Gathered afresh on each check, so no raw pointer is kept across the wait.
        std::vector<ParticleBurst*> bursts = object().GetComponentsInChildren<ParticleBurst>();
        if (bursts.empty()) co_return;
        if (std::any_of(bursts.begin(), bursts.end(), [](const ParticleBurst* b) { return b->IsAlive(); })) continue;
        if (OnlyDeactivate)
            object().SetActive(false);
        else
            scene().pool().Return(&object());
        co_return;
    }
}

}  // namespace cp
