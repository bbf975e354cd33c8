#pragma once
#include <array>

#include "match/GameMaster.h"

namespace cp {

class Button;
class Label;
class Object;
class PartyGameMaster;

// The overlay of the one-button side-view games. BLUE and GREEN sit at the
// bottom edge, RED and YELLOW at the top, turned to face them (their pieces
// fall upwards, so they read upright from there). Each seat has its big
// button in its left or right corner and its score beside it.
class FlapHud {
public:
    struct SeatParts {
        Button* button = nullptr;
        Label* scoreText = nullptr;
    };

    static bool OnTop(PLAYER p) { return p == PLAYER::RED || p == PLAYER::YELLOW; }
    // +1 for the seats whose pieces fall down, -1 for those whose pieces fall up.
    static float FallSign(PLAYER p) { return OnTop(p) ? -1.0f : 1.0f; }

    static SeatParts BuildSeat(Object& canvas, PLAYER p);
    // Every seat's button and score, wired into the game's seats; the buttons by seat.
    static std::array<Button*, 4> Wire(PartyGameMaster& game, Object& canvas);
};

}  // namespace cp
