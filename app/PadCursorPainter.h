#pragma once
#include "platform/draw/DrawList.h"
#include "platform/draw/Viewport.h"
#include "platform/input/InputRouter.h"

namespace cp {

// Draws each pad's menu pointer over the overlay: a ring in its seat's colour, filled while A is held.
void DrawPadCursors(const InputRouter& input, DrawList& list, const Viewport& viewport);

}  // namespace cp
