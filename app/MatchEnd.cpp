#include "app/MatchEnd.h"

#include "panels/UIMaster.h"

namespace cp {

bool MatchEndShown(const GameMaster& gm) {
    UIMaster* ui = UIMaster::Instance;
    if (!ui) return true;
    if (gm.gameMode == GameMaster::GAME_MODE::FLASH) return ui->IsShown(UIMaster::PANEL::END_MATCH);
    // The champion panel stays; its medals are shown 0.4 s in.
    return ui->IsShown(UIMaster::PANEL::CHAMPION) && !gm.activeGameTrans;
}

}  // namespace cp
