#pragma once
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

namespace cp {

class Button;
class Image;
class Label;
class Object;
class PartyGameMaster;

// Building blocks of a game's own overlay, in overlay units (1920 x 1080,
// origin at the centre, y up). `facing` turns an element towards the edge of
// the player it belongs to: 0 bottom, 180 top, 90 right, -90 left.
class TableOverlay {
public:
    // Overlay units per world unit under the main camera's half-height of 5.
    static constexpr float kPerWorldUnit = 1080.0f / 10;

    // A canvas for the game under its root.
    static Object* MakeCanvas(Object& root);
    // The canvas of a game played with one button per corner: each seat's button and score
    // where CornerSeats puts them, and the two clocks, all handed to `game`.
    static Object* CornerButtonCanvas(Object& root, PartyGameMaster& game);
    // An element of `size` centred at `pos`.
    static Object* Place(Object& parent, const std::string& name, Vec2 pos, Vec2 size, float facing = 0);
    // A seat's score: a card with the seat's colour and mark and a big number.
    // Returns the number; its parent, the card, is the holder that is shown and pulsed.
    static Label* ScoreBadge(Object& canvas, int seat, Vec2 pos, float facing);
    // A gauge centred at `pos`: a dark track under a horizontal fill of `fill`,
    // emptying towards its start, or towards its end when `fromEnd`. Returns the fill.
    static Image* Gauge(Object& parent, const std::string& name, Vec2 pos, Vec2 size, Color fill, bool fromEnd);
    // A seat's one button: a round face in the seat's colour with its mark, answering that seat's key.
    static Button* SeatButton(Object& canvas, int seat, Vec2 pos, float facing);
    // The same, `size` across, for a corner that has less room.
    static Button* SeatButton(Object& canvas, int seat, Vec2 pos, float facing, float size);
    // The same face and button on an element placed already, `size` across.
    static Button* MakeSeatButton(Object& element, int seat, float size);
    // The "GOAL!" banner as a strip `length` long, shown across the net `sideX` from the middle,
    // or as near to it as the pause button at the right edge's middle leaves room for.
    static Object* GoalBanner(Object& canvas, float length, float sideX);
    // A clock on a dark plate.
    static Label* Clock(Object& canvas, const std::string& name, Vec2 pos, float facing);
    // A how-to-play card in the middle: a title, one line per control, a close button.
    struct Guide {
        Object* panel = nullptr;
        Button* closeButton = nullptr;
    };
    static Guide GuideCard(Object& canvas, const std::string& title, const std::vector<std::string>& lines);
};

}  // namespace cp
