#pragma once

namespace cp {

class Object;

// The hungry-snake game as the driver creates it: the walled arena, the
// seats' start points, the snake and food templates, and the overlay with a
// button and points per seat and the two clocks.
void BuildHungrySnakeTemplate(Object& root);

}  // namespace cp
