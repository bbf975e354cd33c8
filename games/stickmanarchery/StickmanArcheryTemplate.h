#pragma once

namespace cp {

class Object;

// The stickman archery game as the driver creates it: the arena, the four
// seats' archers on their bases, their bows and arrows, and the overlay with
// buttons, health bars, scores and clocks.
void BuildStickmanArcheryTemplate(Object& root);

}  // namespace cp
