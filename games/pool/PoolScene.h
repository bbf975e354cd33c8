#pragma once
#include "games/scenekit/OwnSceneRegistry.h"

namespace cp {

class Object;
class Scene;

// Builds the "Pool8BallGame" scene: the table with its cushions and pockets,
// the ball templates, the game's menus and its master. Returns the overlay root.
Object* BuildPoolScene(Scene& scene, const OwnSceneOptions& options);

}  // namespace cp
