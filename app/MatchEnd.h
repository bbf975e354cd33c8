#pragma once
#include "match/GameMaster.h"

namespace cp {

// True once the match's last screen is up: the end-match panel of a flash
// match, or a tournament's champion panel after its last game has gone.
bool MatchEndShown(const GameMaster& gm);

}  // namespace cp
