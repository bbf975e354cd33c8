#include "platform/overlay/Label.h"

#include <cmath>

#include "platform/draw/DrawList.h"

namespace cp {

void Label::Draw(DrawList& list, const OverlayFrame& frame) const {
    if (text.empty()) return;
    Vec2 lo = frame.Min(), hi = frame.Max(), mid = frame.LocalCentre();
    Vec2 anchor{style.align == TextAlign::LEFT ? lo.x : style.align == TextAlign::RIGHT ? hi.x : mid.x,
                style.valign == TextVAlign::TOP ? hi.y : style.valign == TextVAlign::BOTTOM ? lo.y : mid.y};
    const Affine& m = frame.toOverlay;
    float scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    if (scale <= 0) return;
    // Drawn in overlay units so the shadow falls down-right on screen, not with the text's turn.
    TextStyle s = style;
    s.size *= scale;
    s.outlineWidth *= scale;
    s.wrapWidth = wrap ? frame.size.x * scale : style.wrapWidth * scale;
    list.Text(text, m.Apply(anchor), frame.Rotation(), s);
}

}  // namespace cp
