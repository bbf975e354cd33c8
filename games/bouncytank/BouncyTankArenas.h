#pragma once
#include <array>

#include "games/tankcore/ArenaBuilder.h"

namespace cp {

// The four bouncy tank arenas, shaped for bank shots: slanted walls, round
// bumpers, long corridors and a pinwheel round the middle.
class BouncyTankArenas {
public:
    static const std::array<ArenaBuilder::Layout, 4>& Layouts();
    static const ArenaBuilder::Style& Style();
};

}  // namespace cp
