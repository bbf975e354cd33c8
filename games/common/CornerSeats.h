#pragma once
#include <array>

#include "match/Player.h"
#include "platform/base/Vec2.h"

namespace cp {

// Where each seat's things go on the overlay when the players sit at the
// table's corners: BLUE bottom right, YELLOW top right, RED top left, GREEN
// bottom left. The BLUE pair holds the right end, the RED pair the left.
struct CornerSeat {
    PLAYER seat;
    Vec2 control;  // the centre of the seat's stick or button
    Vec2 badge;    // its score
    float facing;  // 0 for the bottom edge, 180 for the top
};

inline constexpr std::array<CornerSeat, 4> kCornerSeats{{
    {PLAYER::BLUE, {830, -390}, {330, -482}, 0},
    {PLAYER::RED, {-830, 390}, {-330, 482}, 180},
    {PLAYER::YELLOW, {830, 390}, {330, 482}, 180},
    {PLAYER::GREEN, {-830, -390}, {-330, -482}, 0},
}};

// The two clocks, one read from each long edge.
inline constexpr Vec2 kBottomClock{0, -482};
inline constexpr Vec2 kTopClock{0, 482};

}  // namespace cp
