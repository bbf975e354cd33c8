#pragma once

namespace cp {

class Scene;
class Object;

// Builds the main scene's overlay: the canvas and its camera, the backdrop,
// every panel wired into the panel manager, the round countdown and the curtain.
// Returns the overlay's root.
Object* BuildMainOverlay(Scene& scene);

// The curtain every scene starts behind (closed).
void BuildCurtain(Scene& scene);

}  // namespace cp
