/*
 * Activates either the wall or the goal line and deactivates the other.
 */
#include "games/pong/PongBorder.h"

namespace cp {

void PongBorder::Show(bool wall) {
    if (Object* o = fixedBorderTrans.Get()) o->SetActive(wall);
    if (Object* o = crossBorderTrans.Get()) o->SetActive(!wall);
}

}  // namespace cp
