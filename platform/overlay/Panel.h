#pragma once
#include "platform/overlay/Image.h"

namespace cp {

// A menu or dialog surface: a calm rounded card that catches the touches
// landing on it, so nothing underneath reacts through it.
class Panel : public Image {
public:
    Panel() {
        color = Color::Hex(0x2C3358);
        cornerRadius = 36;
        outlineWidth = 6;
        shadow = true;
        raycastTarget = true;
    }
};

}  // namespace cp
