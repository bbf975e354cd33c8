#pragma once
#include "games/common/FightRoundMaster.h"

namespace cp {

// The round of the one-button side-view fighters: a guide card first, then
// each seat's fighter after its own short delay.
class SideFightMaster : public FightRoundMaster {
public:
    static constexpr float kCreateDelayMin = 0.1f, kCreateDelayMax = 0.4f;

protected:
    void BeginGame() override { BeginWithGuide(); }
    float CreateDelay() override;
};

}  // namespace cp
