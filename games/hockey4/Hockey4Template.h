#pragma once

namespace cp {

class Object;

// The four-player hockey game as the driver creates it: the table with its
// lit rim and two goals, four mallets on their start points, the puck, and
// the overlay with a touch pad in each corner, the scores, two clocks and the goal banner.
void BuildHockey4Template(Object& root);

}  // namespace cp
