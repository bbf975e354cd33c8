#pragma once

namespace cp {

class Object;

// Farty dino as the driver creates it: the night desert, the level with its
// ground and cactus templates, a dino per seat, and the overlay of buttons and scores.
void BuildFartyDinoTemplate(Object& root);

}  // namespace cp
