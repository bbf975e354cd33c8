/*
 * Paints cards, seat marks, sticks, pads and sliders from the arguments alone, keeping nothing
 * between calls. The card, stick, pad and slider painters return early when there is no room, then
 * draw in the frame's local units under an InFrame guard; Mark relies on its caller's guard.
 * Layers go from back to front, with a soft shadow just before the part that casts it.
 */
#include "platform/overlay/WidgetPaint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/draw/Shape.h"

namespace cp {

namespace {

const Color kNeutral = Color::Hex(0x8A93C0);
const Color kNeutralDark = Color::Hex(0x4A5280);
const Color kShadow{0, 0, 0, 0.3f};

// Pushes the frame's space for the lifetime of the guard.
class InFrame {
public:
    // Tying the pop to the destructor keeps the list's transforms balanced on early returns too,
    // such as DrawCard's when there is no outline.
    InFrame(DrawList& list, const OverlayFrame& frame) : list_(list) { list_.PushTransform(frame.toOverlay); }
    ~InFrame() { list_.PopTransform(); }
    // A copy would pop the same transform a second time.
    InFrame(const InFrame&) = delete;
    InFrame& operator=(const InFrame&) = delete;

private:
    DrawList& list_;
};

// Hands the shape its offset in local units, so the frame must already be pushed. The previous
// feather is put back afterwards, or whatever is drawn next would have blurred edges as well.
void SoftShadow(DrawList& list, const OverlayFrame& frame, const std::function<void(Vec2)>& shape) {
    float feather = list.SetFeather(WidgetPaint::kShadowFeatherPx);
    shape(WidgetPaint::LocalOffset(frame, {WidgetPaint::kShadowOffset, -WidgetPaint::kShadowOffset}));
    list.SetFeather(feather);
}

}  // namespace

Color WidgetPaint::Tone(int seat) { return SeatStyle::Valid(seat) ? SeatStyle::Of(seat).color : kNeutral; }
Color WidgetPaint::DarkTone(int seat) { return SeatStyle::Valid(seat) ? SeatStyle::Of(seat).dark : kNeutralDark; }

// Undoes the frame's turn and scale, so a shadow falls the same way and distance on screen for
// each seat. On an element turned 180 degrees, (5, -5) becomes (-5, 5); at scale 2, an offset of 6
// becomes 3. The frame's map must be invertible.
Vec2 WidgetPaint::LocalOffset(const OverlayFrame& frame, Vec2 overlay) {
    return frame.toOverlay.Inverse().ApplyVector(overlay);
}

void WidgetPaint::DrawCard(DrawList& list, const OverlayFrame& frame, Vec2 centre, Vec2 size, const Card& card) {
    // A clear fill drops the whole card, shadow and outline included.
    if (size.x <= 0 || size.y <= 0 || card.fill.a <= 0) return;
    InFrame in(list, frame);
    // Capped at half the shorter side: a radius of 36 on a 100 x 40 card becomes 20, giving fully
    // round ends.
    float r = std::min(card.cornerRadius, 0.5f * std::min(size.x, size.y));
    if (card.shadow)
        SoftShadow(list, frame, [&](Vec2 off) { list.RoundedRect(centre + off, size, r, 0, kShadow * Color(1, 1, 1, card.fill.a)); });
    if (card.outlineWidth <= 0) return list.RoundedRect(centre, size, r, 0, card.fill);
    // Inside the edge, so the outline never grows the widget: the shape the outline is centred on
    // is half an outline smaller, and draws its outline as cheaply as it can.
    float w = std::min(card.outlineWidth, 0.5f * std::min(size.x, size.y));
    Color c = card.outline.a > 0 ? card.outline : OutlineFor(card.fill);
    // With a 6 wide outline, a 200 x 100 card becomes a 194 x 94 shape; the outline reaches 3
    // beyond it on each side, back to 200 x 100. The radius loses the same 3, which keeps the
    // outer corner as asked.
    Shape::RoundedRect(size - Vec2{w, w}, std::max(0.0f, r - 0.5f * w), card.fill).Outline(c, w).At(centre).Draw(list);
}

void WidgetPaint::Mark(DrawList& list, SeatStyle::Mark mark, Vec2 c, float r, Color fill, Color outline) {
    // For r = 50 the outline is 7 wide; on a circle it is centred at 46.5 and spans 43 to 50,
    // flush with the fill's edge.
    float w = 0.14f * r;
    switch (mark) {
        case SeatStyle::Mark::CIRCLE:
            list.Circle(c, r, fill);
            list.CircleOutline(c, r - 0.5f * w, w, outline);
            break;
        case SeatStyle::Mark::SQUARE:
            list.RoundedRect(c, {1.6f * r, 1.6f * r}, 0.15f * r, 0, fill);
            list.RoundedRectOutline(c, {1.6f * r - w, 1.6f * r - w}, 0.1f * r, 0, w, outline);
            break;
        case SeatStyle::Mark::TRIANGLE:
        case SeatStyle::Mark::DIAMOND: {
            // Both shapes list their corners anticlockwise from the top, with y up.
            std::vector<Vec2> pts;
            if (mark == SeatStyle::Mark::TRIANGLE)
                pts = {c + Vec2{0, r}, c + Vec2{-0.87f * r, -0.5f * r}, c + Vec2{0.87f * r, -0.5f * r}};
            else
                pts = {c + Vec2{0, r}, c + Vec2{-0.8f * r, 0}, c + Vec2{0, -r}, c + Vec2{0.8f * r, 0}};
            list.Polygon(pts, fill);
            list.PolygonOutline(pts, w, outline);
            break;
        }
    }
}

void WidgetPaint::Stick(DrawList& list, const OverlayFrame& frame, int seat, Vec2 deflection, bool held) {
    float R = 0.5f * std::min(frame.size.x, frame.size.y);
    if (R <= 0) return;
    Vec2 c = frame.LocalCentre();
    Color tone = Tone(seat), dark = DarkTone(seat);
    InFrame in(list, frame);
    list.Circle(c, R, tone.WithAlpha(held ? 0.32f : 0.22f));
    list.CircleOutline(c, R - 3, 6, dark.WithAlpha(0.8f));
    list.CircleOutline(c, 0.55f * R, 3, tone.WithAlpha(0.35f));
    float knob = 0.45f * R;
    // The knob's travel stops where its edge meets the rim: with R = 100 the knob is 45, so a full
    // deflection moves it 55 and its edge reaches 100.
    Vec2 k = c + deflection * (R - knob);
    SoftShadow(list, frame, [&](Vec2 off) { list.Circle(k + off, knob, kShadow); });
    list.Circle(k, knob, held ? tone : tone.Darker(0.05f));
    list.CircleOutline(k, knob - 3, 6, dark);
    if (SeatStyle::Valid(seat))
        Mark(list, SeatStyle::Of(seat).mark, k, 0.42f * knob, Color::White(), Color::White().Darker(0.15f));
}

void WidgetPaint::Pad(DrawList& list, const OverlayFrame& frame, int seat, Vec2 pos, bool held) {
    Vec2 half = frame.size * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    Vec2 c = frame.LocalCentre();
    Color tone = Tone(seat), dark = DarkTone(seat);
    float r = 0.12f * std::min(frame.size.x, frame.size.y);
    {
        // The inner scope pops this guard before the dot pushes its own.
        InFrame in(list, frame);
        list.RoundedRect(c, frame.size, r, 0, tone.WithAlpha(held ? 0.26f : 0.16f));
        list.RoundedRectOutline(c, frame.size - Vec2{5, 5}, r, 0, 5, dark.WithAlpha(0.75f));
        list.Line(c - Vec2{half.x * 0.8f, 0}, c + Vec2{half.x * 0.8f, 0}, 3, tone.WithAlpha(0.3f));
        list.Line(c - Vec2{0, half.y * 0.8f}, c + Vec2{0, half.y * 0.8f}, 3, tone.WithAlpha(0.3f));
    }
    float dot = 0.16f * std::min(frame.size.x, frame.size.y);
    // Each axis has its own travel: on a 400 x 200 pad the dot is 32, so it moves up to 168 across
    // and 68 up, touching the edges at 1.
    Vec2 d = c + Vec2::Scale(pos, half - Vec2{dot, dot});
    InFrame in(list, frame);
    if (held) SoftShadow(list, frame, [&](Vec2 off) { list.Circle(d + off, dot, kShadow); });
    if (SeatStyle::Valid(seat))
        Mark(list, SeatStyle::Of(seat).mark, d, dot, held ? tone : tone.WithAlpha(0.6f), dark);
    else
        list.Circle(d, dot, held ? tone : tone.WithAlpha(0.6f));
}

void WidgetPaint::Slider(DrawList& list, const OverlayFrame& frame, float t, Color fill, bool interactable) {
    Vec2 lo = frame.Min(), size = frame.size;
    float m = SliderMargin(size), y = lo.y + 0.5f * size.y;
    // The same limit at which OnHoldMove ignores a drag, so a slider too narrow to use is not
    // drawn.
    if (size.x <= 2 * m) return;
    Vec2 a{lo.x + m, y}, b{lo.x + size.x - m, y};
    // The ends a and b use the margin that OnHoldMove takes off, which keeps the knob's centre
    // under the finger while the value is not rounded.
    Vec2 h = Vec2::Lerp(a, b, t);
    float track = 0.16f * size.y, knob = 0.42f * size.y;
    InFrame in(list, frame);
    list.Capsule(a, b, track, Color::Hex(0x1E2240));
    // At zero the capsule would have no length but still show its round caps.
    if (t > 0) list.Capsule(a, h, track, interactable ? fill : fill.WithAlpha(0.5f));
    SoftShadow(list, frame, [&](Vec2 off) { list.Circle(h + off, knob, kShadow); });
    list.Circle(h, knob, Color::White());
    list.CircleOutline(h, knob - 2.5f, 5, OutlineFor(fill));
}

}  // namespace cp
