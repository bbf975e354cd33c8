#pragma once
#include <cstdint>
#include <string>

namespace cp {

enum class PLAYER : int32_t { BLUE = 0, RED = 1, YELLOW = 2, GREEN = 3 };
enum class MAIN_COLOR : int32_t { BLUE = 0, RED = 1, YELLOW = 2, GREEN = 3 };

// One seat as the match set-up sees it; made fresh on every question.
struct Player {
    PLAYER playerID = PLAYER::BLUE;
    std::string playerName;
    MAIN_COLOR mainColor = MAIN_COLOR::BLUE;
    bool canJoin = false;
    bool isBot = false;
};

constexpr PLAYER kAllPlayers[] = {PLAYER::BLUE, PLAYER::RED, PLAYER::YELLOW, PLAYER::GREEN};

const char* PlayerName(PLAYER p);

}  // namespace cp
