#pragma once
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

namespace cp {

class Button;
class HealthUI;
class Image;
class Label;
class Object;
class PartyGameMaster;

// The overlay of the side-view fighting games. Floor seats (BLUE left, GREEN
// right) sit along the bottom edge, ceiling seats (YELLOW left, RED right)
// along the top, turned to face their players. Each seat has its button in
// its corner beside the arena's wall and a strip of score and gauges under
// (or over) its floor.
class SideFightHud {
public:
    struct SeatParts {
        Object* root = nullptr;  // the seat's frame: upright for its player
        Button* button = nullptr;
        Label* scoreText = nullptr;
        HealthUI* healthUI = nullptr;
        float mirror = 1;  // +1 for the seat on its player's left
    };

    static constexpr float kButtonSize = 130;

    // The seat stands on the ceiling (RED and YELLOW) and its pieces are turned over.
    static bool OnCeiling(int seat);
    static Object* BuildCanvas(Object& gameRoot, PartyGameMaster& game);
    static SeatParts BuildSeat(Object& canvas, int seat, const std::string& buttonCaption);
    // An element of the seat's strip at `pos` of the seat's frame, as seen by the seat on the left.
    static Object* Place(const SeatParts& seat, const std::string& name, Vec2 pos, Vec2 size);
    // A gauge: a dark track under a fill of `fill` that empties towards the seat's corner.
    static Image* BuildBar(const SeatParts& seat, const std::string& name, Vec2 pos, Vec2 size, Color fill);
    // Both copies of the clock, wired into the game.
    static void BuildClocks(Object& canvas, PartyGameMaster& game);
    // Where a seat's fighter starts in the world: on its floor, near its own corner.
    static Vec2 StartPoint(int seat);
};

}  // namespace cp
