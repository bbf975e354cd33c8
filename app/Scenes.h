#pragma once
#include "app/CommandLine.h"

namespace cp {

class Engine;

// Registers every scene of the program by name: "Loading", "Game", "Pool8BallGame", "SeaBattleGame".
void RegisterScenes(Engine& engine, const CommandLine& options);

}  // namespace cp
