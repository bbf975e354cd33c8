#pragma once
#include "platform/core/Template.h"
#include <array>
#include <string>

#include "platform/base/Color.h"
#include "platform/draw/Picture.h"
#include "platform/base/Vec2.h"

namespace cp {

class Button;
class Canvas;
class Image;
class Label;
class Object;
class TankArenaMaster;

// The tank games' overlay. Each seat has a corner of its own, BLUE and YELLOW
// along the bottom edge, RED and GREEN along the top turned to face them (so
// the two teams of a two-against-two sit on the same side): the fire button
// in the corner and a strip of score and gauges running along the edge.
class TankHud {
public:
    struct SeatParts {
        Object* root = nullptr;  // the seat's frame: upright for its player
        Button* fireButton = nullptr;
        Label* scoreText = nullptr;
        float mirror = 1;  // +1 when the strip runs to the right of the button, as the seat sees it
    };
    struct MapSelection {
        Object* panel = nullptr;
        std::array<Button*, 4> buttons{};
        Button* back = nullptr;
    };

    // Start of the strip beside the score, in the seat's frame.
    static constexpr float kStripX = -575;

    static Canvas* BuildCanvas(Object& gameRoot);
    static SeatParts BuildSeat(Object& canvas, int seat);
    // A seat's controls, score and start point, wired into the game; the parts for its own gauges.
    static SeatParts WireSeat(TankArenaMaster& game, Object& root, Object& canvas, int seat, Template tank);
    // An element of the seat's strip at `pos` of the seat's frame as seen from BLUE's corner.
    static Object* Place(const SeatParts& seat, const std::string& name, Vec2 pos, Vec2 size);
    // A gauge: a dark track under a fill of `fill`, filled from the button's side.
    static Image* BuildBar(const SeatParts& seat, const std::string& name, Vec2 pos, Vec2 size, Color fill);
    // One copy of the clock, for the bottom or (turned) the top edge.
    static Label* BuildClock(Object& canvas, bool top);
    static MapSelection BuildMapSelection(Object& canvas, const std::array<Picture, 4>& thumbnails);
    // Both clocks and the map choice, wired into the game.
    static void BuildClocksAndMapChoice(TankArenaMaster& game, Object& canvas, const std::array<Picture, 4>& thumbnails);
    // Where a seat's tank starts, in the world: near its corner of the arena.
    static Vec2 StartPoint(int seat);
    // A plain overlay element centred at `pos` of its parent.
    static Object* Element(Object& parent, const std::string& name, Vec2 pos, Vec2 size);
};

}  // namespace cp
