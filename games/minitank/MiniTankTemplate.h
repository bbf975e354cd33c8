#pragma once

namespace cp {

class Object;

// The mini tank game's object tree: master, sounds, overlay, arenas, tanks, weapons and pickups.
void BuildMiniTankTemplate(Object& root);

}  // namespace cp
