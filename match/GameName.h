/*
 * Numbers the games from 0 to 17 without gaps, so a value can serve directly as an array index.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace cp {

enum class GAME_NAME : int32_t {
    BOUNCY_TANK = 0,
    FUN_BOWNMAN = 1,
    FUN_GUN = 2,
    FARTY_DINO = 3,
    IMPOSTER_RUN = 4,
    STICK_WARRIOR = 5,
    RACING_CAR = 6,
    PINBAL = 7,
    MINI_TANK = 8,
    SOCCER = 9,
    KNIFE_SHOOTER = 10,
    HOCKEY_4 = 11,
    PONG = 12,
    STICK_ARCHERY = 13,
    CUTE_BIRD = 14,
    CAT_JUMP = 15,
    HUNGRY_SNAKE = 16,
    ODDY_SOCCER = 17,
};

// Must stay one above the highest value (17 + 1), because the name table's size and bounds checks
// use it.
constexpr int kGameCount = 18;

// The member name exactly as written ("FUN_BOWNMAN", "PINBAL", ...).
const char* GameNameText(GAME_NAME g);
std::optional<GAME_NAME> GameNameFromText(const std::string& text);

}  // namespace cp
