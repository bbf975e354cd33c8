#pragma once
#include <array>
#include <optional>

#include "match/GameMaster.h"

// Two bot levels against each other in one round: the seats marked in `side`
// play one level, the others the other, and every other seed the levels
// change places so that neither end of the field favours a level.
struct LevelMatchup {
    using DL = cp::GameMaster::DIFFICULTY_LEVEL;
    DL higher, lower;

    static bool Swapped(int seed) { return seed % 2 == 0; }
    bool Higher(const std::array<bool, 4>& side, cp::PLAYER p, int seed) const { return side[size_t(p)] != Swapped(seed); }
    std::array<std::optional<DL>, 4> Levels(const std::array<bool, 4>& side, int seed) const {
        std::array<std::optional<DL>, 4> levels;
        for (cp::PLAYER p : cp::kAllPlayers) levels[size_t(p)] = Higher(side, p, seed) ? higher : lower;
        return levels;
    }
};
