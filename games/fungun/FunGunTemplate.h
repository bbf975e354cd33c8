#pragma once

namespace cp {

class Object;

// The fun gun game as the driver creates it: the arena, the boxes, the four
// seats' gunmen and the overlay with buttons, gauges, scores, clocks and guide.
void BuildFunGunTemplate(Object& root);

}  // namespace cp
