/*
 * Draws a white glow centred on the origin, reaching to radius.
 */
#include "platform/Glow.h"

#include "platform/DrawList.h"

namespace cp {

void Glow::Draw(DrawList& list) { list.Glow({}, radius, Color::White()); }

}  // namespace cp
