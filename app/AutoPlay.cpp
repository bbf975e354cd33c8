/*
 * Hands GameMaster its games at start; the program may then quit only once a game has been seen
 * active and the match end shows.
 */
#include "app/AutoPlay.h"

#include "app/MatchEnd.h"
#include "match/GameMaster.h"
#include "platform/core/Engine.h"

namespace cp {

void AutoPlay::Start() {
    if (GameMaster::Instance && !games.empty()) GameMaster::Instance->SetGameListToPlay(games);
}

void AutoPlay::Update() {
    GameMaster* gm = GameMaster::Instance;
    if (!quitWhenOver || !gm) return;
    played_ = played_ || gm->activeGameTrans;
    if (played_ && MatchEndShown(*gm)) engine().Quit(0);
}

}  // namespace cp
