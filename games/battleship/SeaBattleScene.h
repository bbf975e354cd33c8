#pragma once
#include "games/scenekit/OwnSceneRegistry.h"

namespace cp {

class Object;
class Scene;

// Builds the "SeaBattleGame" scene: both maps with their fleets, the
// game's menus and its master. Returns the overlay root.
Object* BuildSeaBattleScene(Scene& scene, const OwnSceneOptions& options);

}  // namespace cp
