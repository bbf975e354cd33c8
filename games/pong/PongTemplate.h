#pragma once

namespace cp {

class Object;

// The pong game as the driver creates it: the table, its four sides with
// paddles, walls and goals, the ball, and the overlay with sticks, lives and clocks.
void BuildPongTemplate(Object& root);

}  // namespace cp
