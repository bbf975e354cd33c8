#pragma once
#include <functional>
#include <string>
#include <vector>

namespace cp {

class Object;
class Scene;

// How the program starts a game's own scene.
struct OwnSceneOptions {
    // The demo driver plays one whole game, then takes the way home.
    bool demo = false;
    // Opens a scene by name (the program's scene loader); the engine switches at once without one.
    std::function<void(const std::string&)> loadScene;
};

// A game that runs in a scene of its own, outside the match: the scene's name
// and how to build it. The builder returns the scene's overlay root.
struct OwnSceneInfo {
    std::string name;
    std::function<Object*(Scene&, const OwnSceneOptions&)> build;
};

// Every game with a scene of its own. Each registers itself from its own
// folder, so the program builds their scenes without knowing them.
class OwnSceneRegistry {
public:
    static void Register(OwnSceneInfo info);
    // By name.
    static const std::vector<OwnSceneInfo>& Scenes();
    static const OwnSceneInfo* Find(const std::string& name);

private:
    static std::vector<OwnSceneInfo>& Table();
};

// In a game's scene file: CP_REGISTER_OWN_SCENE(Pool, PoolSceneInfo) with a
// function that returns its OwnSceneInfo.
#define CP_REGISTER_OWN_SCENE(ID, INFO)                         \
    namespace {                                                 \
    const bool registeredScene_##ID = [] {                      \
        ::cp::OwnSceneRegistry::Register(INFO());               \
        return true;                                            \
    }();                                                        \
    }

}  // namespace cp
