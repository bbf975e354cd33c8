/*
 * Checks a visited scene every frame and stores its game's closing line in the shared run, where
 * SoakRunner::EndVisit looks for it.
 */
#include "app/SoakSceneWatch.h"

#include "games/scenekit/OwnSceneMaster.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"

namespace cp {

void SoakSceneWatch::Update() {
    if (!run || run->visiting != scene().name()) return;
    OwnSceneMaster* game = OwnSceneMaster::Instance;
    // The first non-empty line stays, and having one disables the time limit below.
    if (game && game->GamesEnded() > 0 && run->visitResult.empty()) run->visitResult = game->LastResult();
    if (run->visitResult.empty() && time().time > longestVisit)
        SoakRunner::Fail(*run, engine(), scene().name() + " played no game to its end within " +
                                             std::to_string(int(longestVisit)) + " s");
}

}  // namespace cp
