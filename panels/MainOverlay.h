#pragma once
#include <functional>
#include <memory>
#include <string>

#include "panels/WebLinks.h"

namespace cp {

class Scene;
class Object;
class AdService;

// What the main scene's overlay is built with.
struct MainOverlayOptions {
    WebLinks links = WebLinks::Defaults();
    // Loads one of the games with a scene of its own by scene name; without
    // one the engine switches scenes directly.
    std::function<void(const std::string&)> loadScene;
    // The ad service; the offline one when none is given.
    std::shared_ptr<AdService> adService;
};

// Builds the main scene's overlay: the canvas and its camera, the backdrop,
// every panel wired into the panel manager, the round countdown, the ad
// scheduler and the curtain. Returns the overlay's root.
Object* BuildMainOverlay(Scene& scene, const MainOverlayOptions& options);
Object* BuildMainOverlay(Scene& scene);

// The curtain every scene starts behind (closed).
void BuildCurtain(Scene& scene);

}  // namespace cp
