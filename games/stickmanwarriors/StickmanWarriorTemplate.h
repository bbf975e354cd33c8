#pragma once

namespace cp {

class Object;

// The stickman warriors game as the driver creates it: the arena, the four
// seats' ragdolls with their weapons, the hit effects and the overlay with
// sticks, health bars, scores and clocks.
void BuildStickmanWarriorTemplate(Object& root);

}  // namespace cp
