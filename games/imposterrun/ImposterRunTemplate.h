#pragma once

namespace cp {

class Object;

// Imposter run as the driver creates it: the corridor with its obstacles,
// spikes, coins and door, the pace object, the kill line at the left edge,
// a runner per seat, and the overlay of buttons and scores.
void BuildImposterRunTemplate(Object& root);

}  // namespace cp
