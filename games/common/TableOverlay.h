#pragma once
#include <string>
#include <vector>

#include "platform/base/Vec2.h"

namespace cp {

class Button;
class Label;
class Object;

// Building blocks of a game's own overlay, in overlay units (1920 x 1080,
// origin at the centre, y up). `facing` turns an element towards the edge of
// the player it belongs to: 0 bottom, 180 top, 90 right, -90 left.
class TableOverlay {
public:
    // A canvas for the game under its root.
    static Object* MakeCanvas(Object& root);
    // An element of `size` centred at `pos`.
    static Object* Place(Object& parent, const std::string& name, Vec2 pos, Vec2 size, float facing = 0);
    // A seat's score: a card with the seat's colour and mark and a big number.
    // Returns the number; its parent, the card, is the holder that is shown and pulsed.
    static Label* ScoreBadge(Object& canvas, int seat, Vec2 pos, float facing);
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
