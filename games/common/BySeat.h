#pragma once
#include "match/Player.h"

namespace cp {

// The one of four per-seat fields that belongs to a seat.
template <class T>
const T& BySeat(PLAYER p, const T& blue, const T& red, const T& yellow, const T& green) {
    switch (p) {
        case PLAYER::BLUE: return blue;
        case PLAYER::RED: return red;
        case PLAYER::YELLOW: return yellow;
        case PLAYER::GREEN: return green;
    }
    return blue;
}

}  // namespace cp
