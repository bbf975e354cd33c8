/*
 * Checks the geometry that DrawList hands to its backend by capturing the calls and measuring
 * vertices, triangles and covered area, not by comparing pixels. A test sets the view, transform,
 * tint or feather, draws shapes and flushes; the captured calls are complete only after that
 * flush. They also pile up in the backend, so tests that draw in rounds clear them in between.
 * With feathering off, vertices lie on the true outline and can be compared exactly, while a
 * feather of 1 puts the solid edge half a pixel inside it and the transparent one half a pixel
 * outside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/draw/DrawList.h"
#include "platform/draw/NullRenderBackend.h"
#include "tests/CaptureRenderBackend.h"

using namespace cp;

namespace {

class DrawListTest : public ::testing::Test {
protected:
    CaptureRenderBackend backend;
    // Built from backend, so it has to be declared after it.
    DrawList list{backend};

    // Flushes first, then returns everything captured since the calls were last cleared, which may
    // be more than the latest shape.
    std::vector<Vertex> Drawn() {
        list.Flush();
        return backend.AllVertices();
    }
};

float Distance(const Vertex& v, Vec2 p) { return Vec2::Distance(v.pos, p); }

}  // namespace

TEST_F(DrawListTest, FilledCircleHasItsRimOnTheRadiusAndSoftEdgeAroundIt) {
    // Units are pixels here: the identity view.
    list.SetFeather(0);
    list.Circle({300, 200}, 50, Color::Hex(0xEB5757));
    auto hard = Drawn();
    ASSERT_GT(hard.size(), 20u);
    // No vertex sits at the centre: the inside is cut between points on the rim.
    for (auto& v : hard) EXPECT_NEAR(Distance(v, {300, 200}), 50, 1e-3f);
    // The exact area is about 7854. A many-sided polygon falls slightly short of it, and triangles
    // that overlapped would push the sum over.
    EXPECT_NEAR(backend.Area(), 3.14159f * 50 * 50, 0.01f * 3.14159f * 50 * 50) << "covered once, no more";

    backend.calls.clear();
    list.SetFeather(1);
    list.Circle({300, 200}, 50, Color::Hex(0xEB5757));
    for (auto& v : Drawn()) {
        float d = Distance(v, {300, 200});
        // A vertex at the centre belongs to neither ring, so it is passed over.
        if (d < 1e-3f) continue;
        // Opaque ring half a pixel in, transparent ring half a pixel out.
        EXPECT_NEAR(d, v.color.a > 0 ? 49.5f : 50.5f, 0.02f);
    }
}

TEST_F(DrawListTest, SegmentsFollowTheSizeOnScreen) {
    auto trianglesFor = [&](float radius, float zoom) {
        backend.calls.clear();
        list.SetView(Affine::TRS({}, 0, {zoom, zoom}));
        list.Circle({0, 0}, radius, Color::White());
        list.Flush();
        return backend.Triangles();
    };
    size_t tiny = trianglesFor(2, 1), small = trianglesFor(20, 1), big = trianglesFor(400, 1);
    EXPECT_LT(tiny, small);
    EXPECT_LT(small, big);
    // A twelve-sided inside is cut into 12 - 2 = 10 triangles, and each edge adds a fringe quad of
    // two, 24 in all: 34 at least.
    EXPECT_GE(tiny, 2u * 12 + 12 - 2);  // never a visible polygon: twelve edges, each with its fringe
    // A segment costs about three triangles, two for the fringe and one inside, so this holds even
    // a huge circle to about 512 segments.
    EXPECT_LE(big, 512u * 3);
    // The same circle zoomed on screen is as fine as a big one.
    EXPECT_EQ(trianglesFor(20, 20), trianglesFor(400, 1));
}

TEST_F(DrawListTest, RotatedRectangleCornersLandWhereTheTransformPutsThem) {
    // A world-like view: 100 px per unit, y up, origin at (960, 540).
    list.SetView(Affine{100, 0, 0, -100, {960, 540}});
    list.SetFeather(0);
    // Taking the corner (1, 0.5) as an example: the quarter turn makes it (-0.5, 1), the shift
    // (0.5, 1), and the view puts that at (960 + 50, 540 - 100) = (1010, 440).
    list.PushTransform(Affine::TRS({1, 0}, 90, {1, 1}));
    list.Rect({0, 0}, {2, 1}, 0, Color::White());
    list.PopTransform();
    auto v = Drawn();
    ASSERT_EQ(v.size(), 4u);
    // 2 wide, 1 high, turned a quarter: 1 wide and 2 high around world (1, 0).
    const Vec2 expected[] = {{1010, 440}, {1010, 640}, {1110, 440}, {1110, 640}};
    // The corners are looked for in any order, as neither the winding nor the first corner matters
    // here.
    for (Vec2 e : expected) {
        bool found = false;
        for (auto& p : v) found |= Distance(p, e) < 1e-2f;
        EXPECT_TRUE(found) << e.x << "," << e.y;
    }
}

TEST_F(DrawListTest, FillsCoverExactlyTheShapeArea) {
    list.SetFeather(0);
    struct Case {
        const char* name;
        std::function<void()> draw;
        float area;
    };
    const float r = 80;
    // The expected areas come from plain geometry. The L is a 100 x 40 bar and a 40 x 60 one, 6400
    // in all, whichever way round its points run. The rounded rectangle loses (4 - pi) x 20 x 20,
    // about 343, at its corners. The capsule is a 100 x 60 body with two half circles of radius
    // 30.
    std::vector<Case> cases = {
        {"rect", [&] { list.Rect({200, 200}, {120, 60}, 30, Color::White()); }, 120 * 60},
        {"concave L",
         [&] { list.Polygon({{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}}, Color::White()); },
         100 * 40 + 40 * 60},
        {"same L, other winding",
         [&] { list.Polygon({{0, 100}, {40, 100}, {40, 40}, {100, 40}, {100, 0}, {0, 0}}, Color::White()); },
         100 * 40 + 40 * 60},
        {"half pie", [&] { list.Pie({0, 0}, r, 0, 180, Color::White()); }, kPi * r * r / 2},
        {"rounded rect", [&] { list.RoundedRect({0, 0}, {200, 100}, 20, 0, Color::White()); },
         200 * 100 - (4 - kPi) * 20 * 20},
        {"capsule", [&] { list.Capsule({0, 0}, {100, 0}, 30, Color::White()); }, 100 * 60 + kPi * 30 * 30},
        {"ring", [&] { list.Ring({0, 0}, 60, 80, Color::White()); }, kPi * (80 * 80 - 60 * 60)},
        {"big circle", [&] { list.Circle({0, 0}, 400, Color::White()); }, kPi * 400 * 400},
        {"rect grown 5 px",
         [&] {
             // SetOutset returns the value it replaces, which is put back so that the next case is
             // not grown too. Five pixels on each side turn 120 x 60 into 130 x 70.
             float outset = list.SetOutset(5);
             list.Rect({0, 0}, {120, 60}, 0, Color::White());
             list.SetOutset(outset);
         },
         130 * 70},
        {"circle shrunk 5 px",
         [&] {
             // A negative outset shrinks: the radius goes from 80 to 75.
             float outset = list.SetOutset(-5);
             list.Circle({0, 0}, r, Color::White());
             list.SetOutset(outset);
         },
         kPi * (r - 5) * (r - 5)},
    };
    for (auto& c : cases) {
        backend.calls.clear();
        c.draw();
        list.Flush();
        // One percent allows for curves being drawn as polygons. Gaps, or a wrongly cut concave
        // corner, would fall outside it.
        EXPECT_NEAR(backend.Area(), c.area, c.area * 0.01f) << c.name;
    }
}

TEST_F(DrawListTest, StarIsPointedAndFilledFromItsCentre) {
    list.SetFeather(0);
    list.Star({0, 0}, 5, 100, 40, 0, Color::White());
    auto v = Drawn();
    // Ten rim points at alternating radii, the first straight up (+y in units).
    int tips = 0, valleys = 0;
    for (auto& p : v) {
        // Sorts the vertices by distance from the middle; one at the centre would count as neither
        // tip nor valley.
        float d = p.pos.Length();
        tips += std::abs(d - 100) < 1e-2f;
        valleys += std::abs(d - 40) < 1e-2f;
    }
    EXPECT_EQ(tips, 5);
    EXPECT_EQ(valleys, 5);
    // Relies on the order of the vertices: the first one handed on is the top tip.
    EXPECT_NEAR(v[0].pos.x, 0, 1e-3f);
    EXPECT_NEAR(v[0].pos.y, 100, 1e-3f);
}

TEST_F(DrawListTest, StrokesAreAsWideAsAskedWithFringeOutside) {
    list.Line({100, 100}, {300, 100}, 10, Color::White(), LineCap::BUTT);
    float minY = 1e9f, maxY = -1e9f, minSolid = 1e9f, maxSolid = -1e9f;
    for (auto& v : Drawn()) {
        minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
        if (v.color.a > 0.99f) minSolid = std::min(minSolid, v.pos.y), maxSolid = std::max(maxSolid, v.pos.y);
    }
    // The default feather is on here: a width of 10 gains half a pixel on each side for the whole
    // stroke, 11, and loses as much for the solid part, 9.
    EXPECT_NEAR(maxY - minY, 11, 1e-3f);
    EXPECT_NEAR(maxSolid - minSolid, 9, 1e-3f);
}

TEST_F(DrawListTest, RoundJoinsAndCapsStayOnTheStrokeRadius) {
    // An L-shaped polyline: every edge point is half the width from the centre line.
    list.SetFeather(0);
    std::vector<Vec2> pts{{0, 0}, {100, 0}, {100, 100}};
    list.Polyline(pts, 20, Color::White());
    auto distanceToPath = [&](Vec2 p) {
        float best = 1e9f;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            Vec2 a = pts[i], d = pts[i + 1] - a;
            // t is the place of the nearest point along the segment. Holding it to 0..1 measures
            // points beyond an end from the end itself, which is what makes round caps come out at
            // the same distance.
            float t = std::clamp(Vec2::Dot(p - a, d) / d.SqrLength(), 0.0f, 1.0f);
            best = std::min(best, Vec2::Distance(p, a + d * t));
        }
        return best;
    };
    int outerCorner = 0;
    auto v = Drawn();
    ASSERT_GT(v.size(), 20u);
    for (auto& p : v) {
        EXPECT_NEAR(distanceToPath(p.pos), 10, 0.01f);
        // The path turns at (100, 0), so its outside is right of 100 and below 0 in y. A flat
        // bevel would have just (100, -10) and (110, 0) there, and neither is counted; a sharp
        // corner at (110, -10) would be about 14 from the path and fail the distance check.
        outerCorner += p.pos.x > 101 && p.pos.y < -1;  // the arc round the outside of the turn
    }
    EXPECT_GE(outerCorner, 2);
}

TEST_F(DrawListTest, ThinLinesFadeRatherThanVanish) {
    list.Line({0, 0}, {100, 0}, 0.25f, Color::White());
    float maxAlpha = 0;
    for (auto& v : Drawn()) maxAlpha = std::max(maxAlpha, v.color.a);
    // A line a quarter of a pixel wide shows its missing width as alpha: white at 0.25.
    EXPECT_NEAR(maxAlpha, 0.25f, 1e-3f);
}

TEST_F(DrawListTest, GradientsAndTintColourTheVertices) {
    list.SetFeather(0);
    Color top = Color::Hex(0x2C3358), bottom = Color::Hex(0x1E2240);
    list.PushTint(Color(1, 1, 1, 0.5f));
    // The gradient runs exactly from the top edge to the bottom edge, so each vertex takes one of
    // the two end colours unmixed. The tint then halves the alpha.
    list.Rect({0, 0}, {100, 100}, 0, Paint::Linear({0, 50}, top, {0, -50}, bottom));
    list.PopTint();
    for (auto& v : Drawn()) {
        Color want = (v.pos.y > 0 ? top : bottom).WithAlpha(0.5f);
        EXPECT_NEAR(v.color.r, want.r, 1e-4f);
        EXPECT_NEAR(v.color.b, want.b, 1e-4f);
        EXPECT_NEAR(v.color.a, want.a, 1e-4f);
    }
}

TEST_F(DrawListTest, GlowFadesToNothingAtItsRadius) {
    list.Glow({0, 0}, 100, Color::Hex(0xF2C94C, 0.8f));
    list.Flush();
    ASSERT_EQ(backend.calls.size(), 1u);
    const auto& call = backend.calls[0];
    EXPECT_EQ(call.indices.size(), 6u) << "one quad";
    for (const Vertex& v : call.vertices) {
        EXPECT_NEAR(std::abs(v.pos.x), 100, 1e-3f);
        EXPECT_NEAR(std::abs(v.pos.y), 100, 1e-3f);
        // The alpha is the same at all four corners because the fading is in the texture, not in
        // the vertices.
        EXPECT_NEAR(v.color.a, 0.8f, 1e-4f);
    }
    // Along the radius the light only fades, from full at the centre to nothing at the rim.
    const auto& falloff = backend.textures.at(call.texture);
    // One above the largest byte value, so that the first texel cannot fail the comparison.
    int last = 256;
    for (float r = 0; r <= 0.5f; r += 0.01f) {
        // Texture coordinates have their centre at 0.5, so r = 0.5 is the rim. Red stays at 255
        // throughout, which leaves the colour to the vertices.
        const uint8_t* texel = falloff.At({0.5f + r, 0.5f});
        EXPECT_EQ(texel[0], 255);
        EXPECT_LE(texel[3], last) << r;
        last = texel[3];
    }
    EXPECT_GE(falloff.At({0.5f, 0.5f})[3], 250);
    EXPECT_EQ(falloff.At({0.999f, 0.5f})[3], 0);
    EXPECT_EQ(falloff.At({0.01f, 0.01f})[3], 0) << "nothing past the rim, in the corners";
    // A quarter is about 64 of 255. A straight ramp would leave about 128 here and fail.
    EXPECT_NEAR(falloff.At({0.75f, 0.5f})[3], 255 * 0.25f, 8) << "half way out: a quarter left";
}

TEST_F(DrawListTest, BatchesUntilTheTextureChanges) {
    list.Circle({0, 0}, 10, Color::White());
    list.Rect({0, 0}, {10, 10}, 0, Color::White());
    list.Image(7, {0, 0}, {10, 10}, 0);
    list.Image(7, {20, 0}, {10, 10}, 0);
    list.Circle({0, 0}, 10, Color::White());
    list.Flush();
    // The last circle uses texture 0 like the first two shapes but cannot join their call, because
    // it has to be drawn over the images in between. The two images share a call: two quads of 6
    // indices make 12.
    ASSERT_EQ(backend.calls.size(), 3u);
    EXPECT_EQ(backend.calls[0].texture, 0u);
    EXPECT_EQ(backend.calls[1].texture, 7u);
    EXPECT_EQ(backend.calls[1].indices.size(), 12u);
    EXPECT_EQ(backend.calls[2].texture, 0u);
}

// A large fill or line that is opaque throughout is handed on apart from its fringe, marked opaque, so the
// backend may overwrite instead of blending; anything that lets the floor show through never is.
TEST_F(DrawListTest, OnlyLargeWhollyOpaqueInsidesAreMarkedOpaque) {
    const Color solid = Color::Hex(0x2C3358);
    // A gradient down the screen from the solid colour at y = 0 to end at y = 800. The rectangles
    // span y from 200 to 600, so they show only its middle part.
    auto downTo = [&](Color end) { return Paint::Linear({0, 0}, solid, {0, 800}, end); };
    struct Case {
        const char* name;
        std::function<void()> draw;
        float opaqueArea;  // 0: nothing may be marked opaque
    };
    // With the fringe on, the opaque inside stops half a pixel short of each edge, so 600 x 400
    // becomes 599 x 399 and the line's 800 x 100 becomes 799 x 99. With no fringe the full size
    // counts.
    std::vector<Case> cases = {
        {"big rect", [&] { list.Rect({500, 400}, {600, 400}, 0, solid); }, 599 * 399},
        {"big gradient", [&] { list.Rect({500, 400}, {600, 400}, 0, downTo(Color::Black())); }, 599 * 399},
        {"big, no fringe",
         [&] {
             list.SetFeather(0);
             list.Rect({500, 400}, {600, 400}, 0, solid);
         },
         600 * 400},
        {"big but see-through", [&] { list.Rect({500, 400}, {600, 400}, 0, solid.WithAlpha(0.5f)); }, 0},
        {"big under a fading tint",
         [&] {
             list.PushTint(Color::White().WithAlpha(0.9f));
             list.Rect({500, 400}, {600, 400}, 0, solid);
         },
         0},
        {"gradient into clear", [&] { list.Rect({500, 400}, {600, 400}, 0, downTo(solid.WithAlpha(0))); }, 0},
        {"small", [&] { list.Rect({500, 400}, {50, 50}, 0, solid); }, 0},
        {"wide line", [&] { list.Line({100, 400}, {900, 400}, 100, solid, LineCap::BUTT); }, 799 * 99},
        {"wide line, no fringe",
         [&] {
             list.SetFeather(0);
             list.Line({100, 400}, {900, 400}, 100, solid, LineCap::BUTT);
         },
         800 * 100},
        {"wide see-through line", [&] { list.Line({100, 400}, {900, 400}, 100, solid.WithAlpha(0.5f)); }, 0},
        {"thin line", [&] { list.Line({100, 400}, {900, 400}, 4, solid); }, 0},
    };
    for (auto& c : cases) {
        backend.calls.clear();
        list.SetView({});
        // Some cases switch the feather off, so it is set again for each round, before the case
        // draws.
        list.SetFeather(1);
        c.draw();
        list.Circle({100, 100}, 10, solid);  // what follows blends again
        list.Flush();
        float opaqueArea = 0;
        // Area() adds up all the calls a backend holds. Copying one call at a time into a second
        // backend measures the opaque ones alone.
        CaptureRenderBackend one;
        for (auto& call : backend.calls) {
            if (!call.opaque) continue;
            for (auto& v : call.vertices)
                EXPECT_EQ(v.color.a, 1.0f) << c.name << ": a fringe vertex would be overwritten";
            one.calls = {call};
            opaqueArea += one.Area();
        }
        EXPECT_NEAR(opaqueArea, c.opaqueArea, 1.0f) << c.name;
        // The small circle comes last, so the final call has to be a blended one; a flag carried
        // over from the large shape would show here.
        EXPECT_FALSE(backend.calls.back().opaque) << c.name;
    }
}

TEST_F(DrawListTest, ImagesAreNeverMirroredWhicheverWayUnitsPoint) {
    // y up (world, overlay) and y down (raw pixels): the top of the picture is at the top of the screen both ways.
    for (float ySign : {-1.0f, 1.0f}) {
        backend.calls.clear();
        list.SetView(Affine{10, 0, 0, 10 * ySign, {500, 500}});
        // 4 x 2 units at 10 px are 40 x 20 px around (500, 500): left 480, top 490, right 520,
        // bottom 510. Flipping y must change none of this. The checks rely on vertex 0 being the
        // picture's top left and vertex 2 the opposite corner.
        list.Image(3, {0, 0}, {4, 2}, 0);
        auto v = Drawn();
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[0].uv, Vec2(0, 0));
        EXPECT_NEAR(v[0].pos.x, 480, 1e-3f);
        EXPECT_NEAR(v[0].pos.y, 490, 1e-3f);
        EXPECT_NEAR(v[2].pos.x, 520, 1e-3f);
        EXPECT_NEAR(v[2].pos.y, 510, 1e-3f);
    }
}

TEST_F(DrawListTest, DegenerateInputNeverYieldsBrokenVertices) {
    // These shapes have no radius, area, length or width, or turn straight back. Dividing by such
    // a zero would give an infinity or a NaN, and isfinite turns down both.
    list.Circle({10, 10}, 0, Color::White());
    list.Rect({10, 10}, {0, 5}, 0, Color::White());
    list.Polygon({{0, 0}, {5, 5}}, Color::White());
    list.Polygon({{0, 0}, {5, 5}, {10, 10}}, Color::White());  // no area
    list.Line({3, 3}, {3, 3}, 4, Color::White());
    list.Polyline({{0, 0}, {0, 0}, {50, 0}, {50, 0}}, 4, Color::White());
    list.Polyline({{0, 0}, {50, 0}, {0, 0}}, 6, Color::White());  // straight back on itself
    list.Polyline({{0, 0}, {50, 0}, {50.01f, 30}, {0, 0.01f}}, 30, Color::White());  // joins wider than the segments
    list.Star({0, 0}, 1, 10, 20, 0, Color::White());
    list.Stroke({{{0, 0}, 0, Color::White()}, {{10, 0}, 0, Color::White()}});
    for (auto& v : Drawn()) {
        ASSERT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y));
        ASSERT_TRUE(std::isfinite(v.color.a));
    }
    // Only the strokes that have length leave anything.
    EXPECT_GT(backend.Triangles(), 0u);
}

// Whatever lies wholly outside the 1920x1080 output never reaches the backend; a shape that reaches in is drawn whole.
TEST_F(DrawListTest, OnlyWhatReachesTheOutputIsHandedOn) {
    struct Case {
        const char* what;
        std::function<void(DrawList&)> draw;
        bool drawn;
    };
    // Two cases sit close to the edge at 1080. The circle's top is at 1080.4, outside, but its
    // fringe reaches half a pixel further, to 1079.9. The wide line is centred on 1090 and reaches
    // 15 up, to 1075. Testing the centre or the bare outline would wrongly drop them.
    const Case cases[] = {
        {"circle above the left corner", [](DrawList& l) { l.Circle({-100, -100}, 50, Color::White()); }, false},
        {"circle past the right edge", [](DrawList& l) { l.Circle({2100, 500}, 50, Color::White()); }, false},
        {"circle overlapping the left edge", [](DrawList& l) { l.Circle({-40, 500}, 50, Color::White()); }, true},
        {"circle within its fringe of the bottom", [](DrawList& l) { l.Circle({500, 1080.4f + 50}, 50, Color::White()); },
         true},
        {"line below the output", [](DrawList& l) { l.Line({100, 1200}, {900, 1300}, 8, Color::White()); }, false},
        {"wide line reaching up into it", [](DrawList& l) { l.Line({100, 1090}, {900, 1090}, 30, Color::White()); },
         true},
        {"picture left of it", [](DrawList& l) { l.Image(1, {-300, 500}, {200, 200}, 0); }, false},
        {"picture half in", [](DrawList& l) { l.Image(1, {1900, 500}, {200, 200}, 0); }, true},
    };
    for (const Case& c : cases) {
        backend.calls.clear();
        c.draw(list);
        EXPECT_EQ(!Drawn().empty(), c.drawn) << c.what;
    }
    // The same circle brought into view by the transform is drawn.
    backend.calls.clear();
    // The transform moves the centre to (900, 900), so the test for being outside has to use
    // positions on screen, not the coordinates passed in.
    list.PushTransform(Affine::TRS({1000, 1000}, 0, {1, 1}));
    list.Circle({-100, -100}, 50, Color::White());
    list.PopTransform();
    EXPECT_FALSE(Drawn().empty());
}

// A tile rasteriser shades every block an edge crosses, on both sides: the inside of a large
// rounded rectangle is cut without slivers along its long straight sides.
TEST_F(DrawListTest, LargeInsidesAreCutAlongShortEdges) {
    NullRenderBackend counting;
    counting.measureFill = true;
    DrawList big(counting);
    big.SetFeather(0);
    big.RoundedRect({960, 540}, {1600, 900}, 40, 0, Color::White());
    big.Flush();
    // Counted in blocks 4 px wide: 5000 / 4 = 1250 along the outline, which puts the limit below
    // at 3750. Cutting into thirds, at about 8750, would go far over it.
    const double rimBlocks = 2 * (1600 + 900) / 4.0;  // the blocks the outline itself crosses
    EXPECT_LT(counting.partialBlocks, 3 * rimBlocks);  // splitting into thirds gives 7 times as many
}

// Shapes too faint for their steps to show go without soft edges; lines keep their width.
TEST_F(DrawListTest, FaintShapesGoWithoutSoftEdges) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        bool softEdge;
    };
    const Color white = Color::White();
    // What counts is the alpha after tinting: 0.15 under a tint of 0.5 is 0.075, as faint as the
    // 0.08 fill. The cases place the limit for fills somewhere between 0.08 and 0.3, without
    // fixing where.
    std::vector<Case> cases = {
        {"faint fill", [&] { list.Rect({200, 200}, {120, 60}, 0, white.WithAlpha(0.08f)); }, false},
        {"light fill", [&] { list.Rect({200, 200}, {120, 60}, 0, white.WithAlpha(0.3f)); }, true},
        {"faded by the tint",
         [&] {
             list.PushTint(white.WithAlpha(0.5f));
             list.Circle({200, 200}, 40, white.WithAlpha(0.15f));
         },
         false},
        {"faint line", [&] { list.Line({100, 100}, {300, 160}, 3, white.WithAlpha(0.05f)); }, false},
        {"light line", [&] { list.Line({100, 100}, {300, 160}, 3, white.WithAlpha(0.5f)); }, true},
    };
    for (auto& c : cases) {
        backend.calls.clear();
        list.SetView({});
        c.draw();
        std::vector<Vertex> drawn = Drawn();
        // Only the outer side of a fringe has an alpha of exactly 0, since all the colours drawn
        // here are above it. One such vertex is enough to show a soft edge.
        bool clearVertex = std::any_of(drawn.begin(), drawn.end(), [](const Vertex& v) { return v.color.a == 0; });
        EXPECT_EQ(clearVertex, c.softEdge) << c.name;
    }
    backend.calls.clear();
    list.SetView({});
    // The line is half a pixel wide but covers a full pixel along its 200 px, so the area is 200,
    // not 100.
    list.Line({100, 100}, {300, 100}, 0.5f, white.WithAlpha(0.05f));
    list.Flush();
    EXPECT_NEAR(backend.Area(), 200 * 1.0f, 2) << "a faint hairline is a fringe wide, fading instead";
}
