#pragma once

namespace cp {

class Object;

// Cute bird as the driver creates it: the spiked arena with its side borders,
// a bird per seat with its start point, the gem, and the overlay of buttons,
// scores and clocks.
void BuildCuteBirdTemplate(Object& root);

}  // namespace cp
