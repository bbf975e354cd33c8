/*
 * Computes where fighters start: seat 1 with height 1 begins at {5.5, 2.75}, the floor value -2.75
 * negated for the ceiling.
 */
#include "games/common/SideViewSeats.h"

#include "games/common/SideViewArena.h"

namespace cp {

Vec2 SideViewSeats::StartPoint(int seat, float height) {
    float x = CornerOf(seat).screenLeft ? -5.5f : 5.5f;
    float y = SideViewArena::kFloorY + height;
    return {x, OnCeiling(seat) ? -y : y};
}

}  // namespace cp
