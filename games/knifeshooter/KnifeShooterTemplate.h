#pragma once

namespace cp {

class Object;

// The knife shooter game as the driver creates it: the arena, the shooters'
// places at the corners, the shooter, knife, log and bomb templates, the
// effects, and the overlay with a button, a score and a knives-left count for
// each seat and two clocks.
void BuildKnifeShooterTemplate(Object& root);

}  // namespace cp
