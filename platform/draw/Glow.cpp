/*
 * Draws the light around the local origin in white, so the pushed tint alone colours it.
 */
#include "platform/draw/Glow.h"

#include "platform/draw/DrawList.h"

namespace cp {

void Glow::Draw(DrawList& list) { list.Glow({}, radius, Color::White()); }

}  // namespace cp
