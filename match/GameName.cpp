/*
 * Converts between a game's enum value and its text through one table indexed by that value. An
 * out-of-range value gives an empty string; unknown text gives no value.
 */
#include "match/GameName.h"

namespace cp {

namespace {
// Entries must stay in enum order, since position is the only link.
constexpr const char* kNames[kGameCount] = {
    "BOUNCY_TANK", "FUN_BOWNMAN", "FUN_GUN",       "FARTY_DINO", "IMPOSTER_RUN", "STICK_WARRIOR",
    "RACING_CAR",  "PINBAL",      "MINI_TANK",     "SOCCER",     "KNIFE_SHOOTER", "HOCKEY_4",
    "PONG",        "STICK_ARCHERY", "CUTE_BIRD",   "CAT_JUMP",   "HUNGRY_SNAKE", "ODDY_SOCCER",
};
}  // namespace

const char* GameNameText(GAME_NAME g) {
    int i = int(g);
    return i >= 0 && i < kGameCount ? kNames[i] : "";
}

std::optional<GAME_NAME> GameNameFromText(const std::string& text) {
    for (int i = 0; i < kGameCount; ++i)
        if (text == kNames[i]) return GAME_NAME(i);
    return std::nullopt;
}

}  // namespace cp
