#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/GameMaster.h"

namespace cp {

// The developer options of the program. Without --game the menus run as usual.
struct CommandLine {
    bool help = false;
    bool headless = false;
    uint64_t seed = 0;
    bool seedGiven = false;
    float seconds = 0;  // quit after this much game time; 0 = run until closed
    std::string dataDir;
    std::vector<GAME_NAME> games;
    GameMaster::GAME_MODE mode = GameMaster::GAME_MODE::FLASH;
    GameMaster::PLAYER_MODE players = GameMaster::PLAYER_MODE::ONE_PLAYER;
    int32_t bots = 3;  // the most the player mode allows unless given
    bool botsGiven = false;
    GameMaster::DIFFICULTY_LEVEL difficulty = GameMaster::DIFFICULTY_LEVEL::MEDIUM;
    bool demo = false;
    std::string scene;
    std::string screenshot;
    float screenshotAt = 1;
    std::string exportSoundsDir;
    std::string exportIcon;
    int soak = 0;
    float chaos = 0;

    // Parses argv; on a bad option or value returns nothing and sets `error` to one line naming it.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();

private:
    // Rules across options; returns the error line, empty when all is well.
    std::string Check();
};

}  // namespace cp
