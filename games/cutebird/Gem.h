#pragma once
#include "games/flapcore/PulsingPickup.h"
#include "platform/core/Template.h"

namespace cp {

// A gem worth a point to the bird that touches it first; it pulses until
// then and bursts when taken.
class Gem : public PulsingPickup {
public:
    static constexpr float kEffectLife = 2;

    Template collectedParticleTrans;  // the burst where it was taken

    void Explosion();
};

}  // namespace cp
