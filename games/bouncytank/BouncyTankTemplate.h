#pragma once

namespace cp {

class Object;

// The bouncy tank game's object tree: master, sounds, overlay, arenas, tanks and bullets.
void BuildBouncyTankTemplate(Object& root);

}  // namespace cp
