#pragma once
#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

namespace cp {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class TextVAlign { TOP, MIDDLE, BOTTOM };

// How a text is drawn. Sizes and offsets are in the units of the list it is
// drawn into (world units for world text, overlay units for the overlay).
struct TextStyle {
    float size = 48;  // em height
    Color color = Color::White();
    TextAlign align = TextAlign::CENTER;
    TextVAlign valign = TextVAlign::MIDDLE;
    float outlineWidth = 0;  // 0: no outline
    Color outlineColor = Color::Hex(0x1E2240);
    Vec2 shadowOffset;  // not turned with the text: the light is the table's; zero: no shadow
    Color shadowColor{0, 0, 0, 0.45f};
    float wrapWidth = 0;  // 0: lines break only at '\n'
    float lineSpacing = 1;
};

}  // namespace cp
