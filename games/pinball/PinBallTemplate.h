#pragma once

namespace cp {

class Object;

// The pinball game as the driver creates it: the two-ended table with its
// walls, lanes, bumpers (two of them held back) and goals, four flippers on
// their hinges, the bots' detectors, the serve marker, and the overlay with a
// button in each corner, the scores, two clocks and the goal banner.
void BuildPinBallTemplate(Object& root);

// One ball as it is served.
void BuildPinBallBall(Object& root);

}  // namespace cp
