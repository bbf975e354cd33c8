/*
 * Draws the wait before a fighter appears at random between 0.1 and 0.4 s.
 */
#include "games/sidefightcore/SideFightMaster.h"

#include "platform/core/Engine.h"

namespace cp {

float SideFightMaster::CreateDelay() { return engine().random().Range(kCreateDelayMin, kCreateDelayMax); }

}  // namespace cp
