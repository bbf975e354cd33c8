#include "platform/overlay/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/DrawList.h"

namespace cp {

namespace {

// A number with a 6 or a 9 reads as another one upside down or from the side.
bool AmbiguousWhenTurned(const std::string& text) {
    bool digits = !text.empty(), sixOrNine = false;
    for (char c : text) {
        digits = digits && ((c >= '0' && c <= '9') || c == ' ');
        sixOrNine = sixOrNine || c == '6' || c == '9';
    }
    return digits && sixOrNine;
}

// The usual mark: a bar under the number, in the text's own frame.
void UnderlineTurned(DrawList& list, const std::string& text, Vec2 at, float rotation, const TextStyle& s) {
    float width = list.MeasureText(text, s).x;
    float rad = rotation * 3.14159265f / 180;
    Vec2 right{std::cos(rad), std::sin(rad)}, up{-right.y, right.x};
    float dx = s.align == TextAlign::LEFT ? width / 2 : s.align == TextAlign::RIGHT ? -width / 2 : 0;
    float bottom = s.valign == TextVAlign::TOP ? -s.size : s.valign == TextVAlign::BOTTOM ? 0 : -s.size / 2;
    Vec2 mid = at + right * dx + up * (bottom - s.size * 0.02f);
    Vec2 half = right * (width * 0.45f);
    float thick = std::max(2.0f, s.size * 0.08f);
    if (s.outlineWidth > 0) list.Line(mid - half, mid + half, thick + 2 * s.outlineWidth, s.outlineColor);
    list.Line(mid - half, mid + half, thick, s.color);
}

}  // namespace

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
    float turn = frame.Rotation();
    list.Text(text, m.Apply(anchor), turn, s);
    if (std::abs(std::remainder(turn, 360.0f)) > 45 && AmbiguousWhenTurned(text))
        UnderlineTurned(list, text, m.Apply(anchor), turn, s);
}

}  // namespace cp
