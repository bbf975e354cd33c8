#pragma once
#include <algorithm>

#include "panels/PauseControlPanel.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/OverlayFrame.h"
#include "platform/overlay/RectTransform.h"

// Where the pause button stands while a game plays (the right edge's middle,
// 120 wide and high, 10 in), and whether an overlay element covers any of it.
struct PauseButtonArea {
    using Pause = cp::PauseControlPanel;
    static constexpr cp::Vec2 kHi{cp::Canvas::kReferenceResolution.x / 2 - Pause::kEdgeGap, Pause::kButtonSize / 2};
    static constexpr cp::Vec2 kLo{kHi.x - Pause::kButtonSize, -Pause::kButtonSize / 2};

    // The upright box around the element as drawn, however it is turned or scaled.
    struct Box {
        cp::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        cp::Vec2 Size() const { return hi - lo; }
    };
    static Box BoxOf(const cp::RectTransform& rt) {
        cp::OverlayFrame f = rt.Frame();
        cp::Vec2 a = f.Min(), b = f.Max();
        Box box;
        for (cp::Vec2 corner : {a, b, cp::Vec2{a.x, b.y}, cp::Vec2{b.x, a.y}}) {
            cp::Vec2 p = f.toOverlay.Apply(corner);
            box.lo = {std::min(box.lo.x, p.x), std::min(box.lo.y, p.y)};
            box.hi = {std::max(box.hi.x, p.x), std::max(box.hi.y, p.y)};
        }
        return box;
    }
    static bool Covers(const Box& box) {
        return box.lo.x < kHi.x && box.hi.x > kLo.x && box.lo.y < kHi.y && box.hi.y > kLo.y;
    }
};
