#pragma once

namespace cp {

class Object;

// The odd soccer game as the driver creates it: the side-view pitch with its
// ground, two goals with their nets and sensors, the out-of-play areas, four
// wobbly footballers, the ball, and the overlay with a button in each corner,
// the scores, two clocks, the goal banner and the guide.
void BuildOddSoccerTemplate(Object& root);

}  // namespace cp
