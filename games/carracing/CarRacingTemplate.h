#pragma once

namespace cp {

class Object;

// The car-racing game as the driver creates it: the track templates, a car
// template per seat, and the overlay with a stick and a lap counter per seat
// and the race's lap display.
void BuildCarRacingTemplate(Object& root);

}  // namespace cp
