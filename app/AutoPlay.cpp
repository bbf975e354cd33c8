/*
 * Gives GameMaster the listed games at Start; an empty list changes nothing.
 */
#include "app/AutoPlay.h"

#include "match/GameMaster.h"

namespace cp {

void AutoPlay::Start() {
    if (GameMaster::Instance && !games.empty()) GameMaster::Instance->SetGameListToPlay(games);
}

}  // namespace cp
