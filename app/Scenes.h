#pragma once
#include "app/ChaosMonkey.h"
#include "app/CommandLine.h"
#include "app/SoakRunner.h"
#include "panels/MainOverlay.h"

namespace cp {

class Engine;
class Scene;

// The main scene "Game" as the program builds it. `overlay` carries what a test
// may put in place of the program's own: the ad service, how another scene is loaded.
void BuildMainScene(Scene& scene, const CommandLine& options, MainOverlayOptions overlay = {},
                    SoakRunner::Run* soak = nullptr);

// Registers every scene of the program by name: "Loading", "Game", "Pool8BallGame", "SeaBattleGame".
// With a chaos run, every scene gets a monkey that carries on the run; with a
// soak, every scene takes part in the soak's run.
void RegisterScenes(Engine& engine, const CommandLine& options, ChaosMonkey::Run* chaos = nullptr,
                    SoakRunner::Run* soak = nullptr);

}  // namespace cp
