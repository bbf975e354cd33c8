#pragma once

namespace cp {

class Object;

// The fun bowman game as the driver creates it: the arena, the four seats'
// archers and the overlay with buttons, health bars, scores, clocks and guide.
void BuildFunBowManTemplate(Object& root);

}  // namespace cp
