#pragma once
#include <string>

#include "match/Player.h"

namespace cp {

// The seat as a name begins: "Blue", "Red", "Yellow", "Green" ("Blue Dino", "Red Bird" ...).
inline std::string SeatTitle(PLAYER p) {
    constexpr const char* titles[] = {"Blue", "Red", "Yellow", "Green"};
    int i = int(p);
    return titles[i >= 0 && i < 4 ? i : 0];
}

}  // namespace cp
