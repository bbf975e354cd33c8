/*
 * Puts a seat's fighter 5.5 units left or right of centre, 0.8 above the floor line, with the
 * height negated for ceiling seats.
 */
#include "games/sidefightcore/SideFightSeats.h"

#include "games/common/SideViewArena.h"

namespace cp {

Vec2 SideFightSeats::StartPoint(int seat) {
    float x = CornerOf(seat).screenLeft ? -5.5f : 5.5f;
    float y = SideViewArena::kFloorY + 0.8f;
    return {x, OnCeiling(seat) ? -y : y};
}

}  // namespace cp
