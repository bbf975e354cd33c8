/*
 * Paints an overlay image: a card cut to its fill, then the picture and seat mark centred over the
 * whole frame. Draw sends a partial radial fill to DrawRadial, shrinks the card for a straight
 * fill and otherwise draws it whole. At amount 0 nothing appears, picture and mark included.
 */
#include "platform/overlay/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/WidgetPaint.h"

namespace cp {

namespace {

// Where a ray from the centre at `degrees` leaves a box of half-size `half`.
Vec2 BoxEdge(Vec2 half, float degrees) {
    Vec2 d = Vec2::FromAngle(degrees);
    // Distances along the ray to the side and to the top or bottom; the nearer is where it leaves.
    // A half-size of (100, 50) at 45 degrees gives 141 and 70.7, so (50, 50). A direction
    // component near zero gets a huge distance and loses.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
    return d * std::min(tx, ty);
}

}  // namespace

void Image::Draw(DrawList& list, const OverlayFrame& frame) const {
    float amount = fillMethod == FillMethod::NONE ? 1 : std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    WidgetPaint::Card card{color, cornerRadius, outlineWidth, outlineColor, shadow};
    Vec2 lo = frame.Min(), size = frame.size;
    if (fillMethod == FillMethod::RADIAL && amount < 1) {
        DrawRadial(list, frame, amount);
    } else if (fillMethod == FillMethod::HORIZONTAL || fillMethod == FillMethod::VERTICAL) {
        int axis = fillMethod == FillMethod::HORIZONTAL ? 0 : 1;
        Vec2 part = size;
        (axis == 0 ? part.x : part.y) *= amount;
        // A 200 wide image at 0.25 gets a part 50 wide, starting 150 in when filled from the end.
        // On the other axis size - part is 0, so the start stays put.
        Vec2 start = fillFromEnd ? lo + size - part : lo;
        WidgetPaint::DrawCard(list, frame, start + part * 0.5f, part, card);
    } else {
        WidgetPaint::DrawCard(list, frame, frame.LocalCentre(), size, card);
    }
    DrawCentred(list, frame);
}

void Image::DrawCentred(DrawList& list, const OverlayFrame& frame) const {
    if (picture.Empty() && !SeatStyle::Valid(mark)) return;
    float side = std::min(frame.size.x, frame.size.y);
    // Both are drawn in a unit square scaled to the shorter side, so they aren't stretched: a 200
    // by 80 frame gives 80 by 80.
    list.PushTransform(frame.toOverlay * Affine::TRS(frame.LocalCentre(), 0, {side, side}));
    picture.Draw(list);
    if (SeatStyle::Valid(mark))
        WidgetPaint::Mark(list, SeatStyle::Of(mark).mark, {}, 0.3f, Color::White(), WidgetPaint::OutlineFor(Color::White()));
    list.PopTransform();
}

void Image::DrawRadial(DrawList& list, const OverlayFrame& frame, float amount) const {
    Vec2 c = frame.LocalCentre(), half = frame.size * 0.5f;
    // Degrees from the top, negative for clockwise: 0.25 gives -90.
    float sweep = (fillFromEnd ? 360.0f : -360.0f) * amount;
    list.PushTransform(frame.toOverlay);
    // A square box whose corner radius reaches half its width is a circle, so a plain pie fits it.
    bool round = std::abs(half.x - half.y) < 0.5f && cornerRadius >= half.x;
    if (round) {
        // Always swept anticlockwise: a clockwise fill is the same wedge started further round.
        list.Pie(c, half.x, sweep < 0 ? 90 + sweep : 90, std::abs(sweep), color);
    } else {
        // The pie cut by the box: the centre, the start and end rays, and every corner between.
        std::vector<Vec2> pts{c, c + BoxEdge(half, 90)};
        std::vector<float> along;  // corners within the sweep, as degrees swept from the top
        for (float cx : {-1.0f, 1.0f})
            for (float cy : {-1.0f, 1.0f}) {
                float a = Vec2::Angle({cx * half.x, cy * half.y});
                // How far the sweep turns from the top before reaching this corner, with 720 added
                // to keep fmod's input positive. In a square swept by -90, the corner at 45
                // degrees gives 45 and is kept; the one at 135 gives 315 and is dropped.
                float d = std::fmod((sweep > 0 ? a - 90 : 90 - a) + 720.0f, 360.0f);
                if (d < std::abs(sweep)) along.push_back(d);
            }
        // The corners were visited by sign, not by angle, and the outline needs them in sweep
        // order.
        std::sort(along.begin(), along.end());
        for (float d : along) pts.push_back(c + BoxEdge(half, 90 + (sweep > 0 ? d : -d)));
        pts.push_back(c + BoxEdge(half, 90 + sweep));
        list.Polygon(pts, color);
    }
    list.PopTransform();
}

}  // namespace cp
