#pragma once
#include "platform/draw/Picture.h"

namespace cp {

// The little fighters of the side-view games: a chunky figure in the seat's
// colours with its mark on the chest, standing on y = -0.5 and facing +x.
class FighterLook {
public:
    static constexpr float kHeadY = 0.42f;
    static constexpr float kHeadRadius = 0.24f;

    // Legs and body, and the head too unless it is drawn apart (to flash it).
    static Picture Figure(int seat, bool withHead = true);
    // The head alone, centred on its own origin.
    static Picture Head(int seat);
};

}  // namespace cp
