#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "match/GameMaster.h"
#include "platform/core/Object.h"
#include "platform/engine/StandardEngine.h"

// Loads the main scene of a cup of one game with bots in all four seats at
// `level` (a cup plays the chosen level), its randomness seeded.
inline void StartBotMatch(cp::StandardEngine& engine, cp::GAME_NAME game, cp::GameMaster::DIFFICULTY_LEVEL level,
                          uint64_t seed) {
    std::string dir = "/tmp/cp-bench-data";
    std::filesystem::create_directories(dir);
    engine.OpenStorage(dir);
    engine.random().Seed(seed);
    cp::CommandLine cl;
    cl.games = {game};
    cl.demo = true;
    cl.mode = cp::GameMaster::GAME_MODE::TOURNAMENT;
    cl.players = cp::GameMaster::PLAYER_MODE::FOUR_PLAYER;
    cl.difficulty = level;
    cp::RegisterScenes(engine, cl);
    engine.LoadScene("Game");
}

// The game the driver is playing now, as its master of type G; null between games.
template <class G>
G* ActiveGame() {
    cp::Object* active = cp::GameMaster::Instance ? cp::GameMaster::Instance->activeGameTrans.Get() : nullptr;
    return active ? active->GetComponent<G>() : nullptr;
}
