/*
 * Turns a seat into its upper-case name, or an empty string for other values.
 */
#include "match/Player.h"

namespace cp {

const char* PlayerName(PLAYER p) {
    switch (p) {
        case PLAYER::BLUE: return "BLUE";
        case PLAYER::RED: return "RED";
        case PLAYER::YELLOW: return "YELLOW";
        case PLAYER::GREEN: return "GREEN";
    }
    return "";
}

}  // namespace cp
