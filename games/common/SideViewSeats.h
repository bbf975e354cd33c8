#pragma once
#include "games/common/SideViewHud.h"
#include "platform/base/Vec2.h"

namespace cp {

// Where the seats of the floor-and-ceiling fighting games are: BLUE and GREEN
// on the floor, RED and YELLOW on the ceiling; BLUE and YELLOW on the left, so
// the teams of two against two each hold a side with one fighter up and one down.
class SideViewSeats {
public:
    static bool OnCeiling(int seat) { return seat == 1 || seat == 2; }
    static SideViewHud::Corner CornerOf(int seat) { return {OnCeiling(seat), seat == 0 || seat == 2}; }
    // Where a seat's fighter starts in the world: `height` off its floor, near its own corner.
    static Vec2 StartPoint(int seat, float height);
};

}  // namespace cp
