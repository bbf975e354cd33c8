#pragma once

namespace cp {

class Object;

// The soccer game as the driver creates it: the pitch with its walls, two
// goals with their nets and areas, four footballers on their kick-off points,
// the ball, and the overlay with a stick in each corner, the scores, two
// clocks, the goal banner and the guide.
void BuildSoccerTemplate(Object& root);

}  // namespace cp
