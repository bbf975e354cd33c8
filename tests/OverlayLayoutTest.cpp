/*
 * Checks how RectTransform settings become rectangles in overlay space, and how turn, scale and
 * parents carry through to corners, centres, hit tests and directions. The tests build elements
 * under the canvas, ask for their OverlayFrame and compare it with hand-worked numbers. The
 * expected values rest on an overlay of 1920 by 1080 with its origin in the middle and y upwards,
 * so its bottom-left corner is (-960, -540).
 */
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "platform/overlay/Image.h"

using namespace cp;

namespace {

void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

// Overlay corners of an unturned frame.
Vec2 Lo(const OverlayFrame& f) { return f.toOverlay.Apply(f.Min()); }
Vec2 Hi(const OverlayFrame& f) { return f.toOverlay.Apply(f.Max()); }

}  // namespace

class OverlayLayoutTest : public OverlayFixture {
protected:
    // Unlike Place, this sets the anchors and pivot too and adds no control. The elements share
    // the name "e", so keep the returned pointer instead of looking one up by name.
    RectTransform* Element(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size, Object* parent = nullptr) {
        auto* rt = (parent ? parent : canvasObject)->CreateChild("e")->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return rt;
    }
};

TEST_F(OverlayLayoutTest, AnchorsPivotsAndSizesPlaceTheRectangle) {
    // The size is the anchor span plus `size`, and `pos` moves the pivot from its matching point
    // in that span. With the margin, 1920 - 40 = 1880 wide gives -940 to 940. In "stretched and
    // moved" the span is 960 wide, the pivot is on its left edge, and -960 + 30 = -930 runs to 30.
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        Vec2 lo, hi;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {-100, -50}, {100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 100}, {-950, -520}, {-850, -420}},
        {"top-right corner, pivot at its own top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50},
         {850, 480}, {950, 530}},
        {"right edge, 10 in (the pause button)", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {120, 120},
         {830, -60}, {950, 60}},
        {"pivot off-centre moves the rectangle, not the point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {0, 0},
         {400, 200}, {-100, -200}, {300, 0}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {-940, -520}, {940, 520}},
        {"top bar across the width", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {-960, 440}, {960, 540}},
        {"stretched and moved", {0, 0}, {0.5f, 1}, {0, 0.5f}, {30, 0}, {0, 0}, {-930, -540}, {30, 540}},
    };
    for (const Case& c : cases) {
        OverlayFrame f = Element(c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size)->Frame();
        ExpectNear(Lo(f), c.lo, c.what);
        ExpectNear(Hi(f), c.hi, c.what);
    }
}

TEST_F(OverlayLayoutTest, ChildrenAnchorToTheirParentsRectangleThroughItsTurnAndScale) {
    // A 400x200 parent whose bottom-left corner is its pivot, at (100, 100), turned a quarter and doubled.
    RectTransform* parent = Element({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {400, 200});
    parent->object().SetLocalRotation(90);
    parent->object().SetLocalScale(2);
    // Its child fills the parent's right half.
    RectTransform* child = Element({0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &parent->object());

    OverlayFrame f = child->Frame();
    // The size stays in the element's own units: half of the parent's 400 plus a sizeDelta of 0 is
    // 200. The parent's doubling shows up in toOverlay, not here.
    EXPECT_NEAR(f.size.x, 200, 0.01f);
    EXPECT_NEAR(f.size.y, 200, 0.01f);
    // The child's centre is (300, 100) in the parent; turned 90 and doubled that is (-200, 600) from the pivot.
    ExpectNear(f.Centre(), {100 - 200, 100 + 600}, "centre");
    // The child has no turn of its own; all 90 degrees come from the parent.
    EXPECT_NEAR(f.Rotation(), 90, 0.01f);
    // Moving the parent moves the child with it.
    parent->SetAnchoredPosition({0, 0});
    // The parent's pivot is now at the overlay's centre, so the offset of (-200, 600) is the whole
    // answer. Asking for the frame again is needed, since `f` was taken before the move.
    ExpectNear(child->Frame().Centre(), {-200, 600}, "after the move");
}

TEST_F(OverlayLayoutTest, AnObjectWithoutLayoutIsAPointAtItsParentsCentre) {
    // The parent covers 300 by 100 from the bottom-left corner, so its centre is at (-810, -490).
    // The plain child's offset counts from there, although the parent's pivot is its corner.
    RectTransform* parent = Element({0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 100});
    Object* plain = parent->object().CreateChild("plain");
    plain->SetLocalPosition({5, -5});
    OverlayFrame f = OverlayFrame::Of(*plain);
    EXPECT_EQ(f.size, Vec2(0, 0));
    ExpectNear(f.Centre(), {-960 + 150 + 5, -540 + 50 - 5}, "plain child");
}

// Scale applies along the element's own axes before the turn. Squashed by (1, 0.5), the 200x100
// element is 200x50, and a quarter turn makes it 50 wide and 200 tall: x 275 to 325, y -100 to
// 100. So (320, -90) is inside and (330, 90) is not. At zero scale even the element's own position
// must miss.
TEST_F(OverlayLayoutTest, HitTestsFollowTurnAndScale) {
    struct Case {
        const char* what;
        Vec2 pivot;
        float rotation;
        Vec2 scale;
        Vec2 point;
        bool inside;
    } cases[] = {
        // A 200x100 element at (300, 0).
        {"unturned: wide", {0.5f, 0.5f}, 0, {1, 1}, {390, 0}, true},
        {"unturned: not tall", {0.5f, 0.5f}, 0, {1, 1}, {300, 90}, false},
        {"quarter turn: tall", {0.5f, 0.5f}, 90, {1, 1}, {300, 90}, true},
        {"quarter turn: no longer wide", {0.5f, 0.5f}, 90, {1, 1}, {390, 0}, false},
        {"half turn about the bottom-left pivot reaches left and down", {0, 0}, 180, {1, 1}, {150, -50}, true},
        {"half turn: nothing left where it was", {0, 0}, 180, {1, 1}, {400, 50}, false},
        {"three quarters turn about the corner", {0, 0}, 270, {1, 1}, {350, -150}, true},
        {"doubled", {0.5f, 0.5f}, 0, {2, 2}, {490, 90}, true},
        {"doubled, just beyond", {0.5f, 0.5f}, 0, {2, 2}, {510, 0}, false},
        {"halved", {0.5f, 0.5f}, 0, {0.5f, 0.5f}, {360, 0}, false},
        {"turned and squashed", {0.5f, 0.5f}, 90, {1, 0.5f}, {330, 90}, false},
        {"turned and squashed, within", {0.5f, 0.5f}, 90, {1, 0.5f}, {320, -90}, true},
        {"scaled to nothing", {0.5f, 0.5f}, 0, {0, 0}, {300, 0}, false},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Element({0.5f, 0.5f}, {0.5f, 0.5f}, c.pivot, {300, 0}, {200, 100});
        rt->object().SetLocalRotation(c.rotation);
        rt->object().SetLocalScale(c.scale);
        EXPECT_EQ(rt->Frame().Contains(c.point), c.inside) << c.what;
        // Puts the element away before the next case places its own at the same spot.
        rt->object().SetActive(false);
    }
}

TEST_F(OverlayLayoutTest, DirectionsMapBetweenTheFramesAxesAndTheOverlays) {
    RectTransform* rt = Element({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    rt->object().SetLocalRotation(180);
    // The scale must not leak into directions: the expected results keep length 1, not 3.
    rt->object().SetLocalScale(3);
    OverlayFrame f = rt->Frame();
    ExpectNear(f.DirectionToOverlay({1, 0}), {-1, 0}, "local right is screen left");
    ExpectNear(f.DirectionToLocal({0, 1}), {0, -1}, "screen up is local down");
}
