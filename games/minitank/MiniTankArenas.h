#pragma once
#include <array>

#include "games/tankcore/ArenaBuilder.h"

namespace cp {

// The four mini tank arenas: open lanes for shells, cover to duck behind, and
// spawn areas where the pickups are worth fighting over.
class MiniTankArenas {
public:
    static const std::array<ArenaBuilder::Layout, 4>& Layouts();
    static const ArenaBuilder::Style& Style();
};

}  // namespace cp
