/*
 * Draws small scenes of squares into a DamageTracker and checks which rectangles it asks to have
 * redrawn. Frame runs the needed order: Begin with size and background, Add for each triangle,
 * then Finish. The tracker compares a frame with the one before, so a test draws a first frame as
 * the base and judges the second. Covers and Area then read the rectangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/draw/DamageTracker.h"

using namespace cp;

namespace {

constexpr int T = DamageTracker::kTile;

// A frame of axis-aligned squares (two triangles each), keyed, as a renderer would, by all they are.
struct Square {
    float x, y, size;
    uint64_t colour = 1;
};

std::vector<PixelRect> Frame(DamageTracker& d, const std::vector<Square>& squares, Vec2 size = {640, 360},
                             uint64_t background = 7, size_t maxRects = 8) {
    d.Begin(size, background);
    for (const Square& s : squares) {
        Vec2 a{s.x, s.y}, b{s.x + s.size, s.y}, c{s.x + s.size, s.y + s.size}, e{s.x, s.y + s.size};
        // The key is made from the bytes of these values, so a square that has not changed gets
        // the same key in the next frame. The colour takes part only here and becomes a float,
        // which is exact for the small numbers used.
        const float all[4] = {s.x, s.y, s.size, float(s.colour)};
        uint64_t key = DamageTracker::Key(all, sizeof all, 0);
        d.Add(a, b, c, key);
        d.Add(a, c, e, key);
    }
    return d.Finish(maxRects);
}

bool Covers(const std::vector<PixelRect>& rects, int px, int py) {
    for (const PixelRect& r : rects)
        if (px >= r.x0 && px < r.x1 && py >= r.y0 && py < r.y1) return true;
    return false;
}

long Area(const std::vector<PixelRect>& rects) {
    long a = 0;
    // The width is widened before multiplying, so the product is not computed in int. Overlapping
    // rectangles count twice.
    for (const PixelRect& r : rects) a += long(r.Width()) * r.Height();
    return a;
}

}  // namespace

TEST(DamageTracker, TheFirstFrameAndAChangedSizeOrBackgroundRedrawEverything) {
    DamageTracker d;
    std::vector<Square> scene = {{100, 100, 20}};
    EXPECT_EQ(Frame(d, scene), (std::vector<PixelRect>{{0, 0, 640, 360}}));
    EXPECT_TRUE(Frame(d, scene).empty()) << "nothing changed";
    EXPECT_EQ(Frame(d, scene, {800, 450}), (std::vector<PixelRect>{{0, 0, 800, 450}}));
    EXPECT_EQ(Frame(d, scene, {800, 450}, 8), (std::vector<PixelRect>{{0, 0, 800, 450}}));
    // Size, background and shapes now match the last frame, so only the forgetting can cause the
    // full redraw that follows.
    d.Forget();
    EXPECT_EQ(Frame(d, scene, {800, 450}, 8), (std::vector<PixelRect>{{0, 0, 800, 450}}));
}

// What changes a tile's picture: a shape moving (where it was and where it is), its colour, the
// order of shapes over one another. Other tiles stay.
TEST(DamageTracker, OnlyTheTilesWhosePictureChangedAreRedrawn) {
    struct Case {
        const char* what;
        std::vector<Square> before, after;
        std::vector<std::pair<int, int>> changedTiles;
    };
    // The tiles assume an edge of 64 pixels. In the first case x 300 and y 200 fall in tile 4,3
    // and x 400 in tile 6,3, while the square that stays leaves tile 0,0 alone. A square from 60
    // to 70 crosses the edge at 64 and so touches two tiles.
    const std::vector<Case> cases = {
        {"moved", {{10, 10, 20}, {300, 200, 10}}, {{10, 10, 20}, {400, 200, 10}}, {{4, 3}, {6, 3}}},
        {"recoloured", {{10, 10, 20}}, {{10, 10, 20, 2}}, {{0, 0}}},
        {"restacked", {{10, 10, 20, 1}, {20, 20, 20, 2}}, {{20, 20, 20, 2}, {10, 10, 20, 1}}, {{0, 0}}},
        {"across a tile edge", {{60, 10, 10}}, {{61, 10, 10}}, {{0, 0}, {1, 0}}},
        {"off the output", {{-50, -50, 10}}, {{-50, -40, 10}}, {}},
    };
    for (const Case& c : cases) {
        DamageTracker d;
        Frame(d, c.before);
        std::vector<PixelRect> rects = Frame(d, c.after);
        for (int ty = 0; ty < 6; ++ty)
            for (int tx = 0; tx < 10; ++tx) {
                bool changed = std::find(c.changedTiles.begin(), c.changedTiles.end(), std::pair{tx, ty}) !=
                               c.changedTiles.end();
                // Tested both ways: a changed tile left out fails, and so does an unchanged one
                // swept up by too large a rectangle.
                EXPECT_EQ(Covers(rects, tx * T + T / 2, ty * T + T / 2), changed)
                    << c.what << ": tile " << tx << "," << ty;
            }
    }
}

TEST(DamageTracker, ManyScatteredChangesAreGatheredIntoFewRectanglesThatCoverThemAll) {
    DamageTracker d;
    std::vector<Square> before, after;
    // The remainders scatter the squares the same way in each run: i = 7 gives x 79 and y 41. The
    // largest possible x, 599 + 2 + 8 = 609, stays on the output.
    for (int i = 0; i < 20; ++i) {
        before.push_back({float(i * 97 % 600), float(i * 53 % 330), 8});
        after.push_back({float(i * 97 % 600) + 2, float(i * 53 % 330), 8});
    }
    Frame(d, before, {640, 360}, 7, 4);
    std::vector<PixelRect> rects = Frame(d, after, {640, 360}, 7, 4);
    EXPECT_LE(rects.size(), 4u);
    for (const Square& s : after) EXPECT_TRUE(Covers(rects, int(s.x), int(s.y)));
    EXPECT_LE(Area(rects), 640L * 360L);
    for (const PixelRect& r : rects) {
        EXPECT_GE(r.x0, 0);
        EXPECT_GE(r.y0, 0);
        EXPECT_LE(r.x1, 640) << "rectangles end at the output's edge, not the last tile's";
        EXPECT_LE(r.y1, 360);
    }
}

// A corner that is not a number draws nothing, so it damages nothing.
TEST(DamageTracker, AShapeThatIsNotANumberChangesNothing) {
    DamageTracker d;
    // An empty first frame with the same size and background; without it Finish would report the
    // whole output as new.
    Frame(d, {});
    d.Begin({640, 360}, 7);
    DamageTracker::Span s = d.Add({NAN, 10}, {20, 10}, {20, 20}, 3);
    EXPECT_TRUE(s.Empty());
    EXPECT_TRUE(d.Finish(8).empty());
}
