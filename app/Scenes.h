#pragma once
#include "app/ChaosMonkey.h"
#include "app/CommandLine.h"
#include "app/SoakRunner.h"

namespace cp {

class Engine;

// Registers every scene of the program by name: "Loading", "Game", "Pool8BallGame", "SeaBattleGame".
// With a chaos run, every scene gets a monkey that carries on the run; with a
// soak, every scene takes part in the soak's run.
void RegisterScenes(Engine& engine, const CommandLine& options, ChaosMonkey::Run* chaos = nullptr,
                    SoakRunner::Run* soak = nullptr);

}  // namespace cp
