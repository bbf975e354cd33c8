#pragma once

namespace cp {

class Object;

// The cat-jump game as the driver creates it: the tower's walls and ground,
// the platform and cat templates, the fly object the view follows, the kill
// line, the background, and the overlay with a button and points per seat
// and the two clocks.
void BuildCatJumpTemplate(Object& root);

}  // namespace cp
