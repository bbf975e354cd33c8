/*
 * Checks which renderers a world draw picks, in what order, and what reaches the render backend.
 * Each test builds pieces in the fixture's scene; two look only at the sorted list from Collect,
 * the others run a full Draw into a capturing backend and read back its vertices, clear colour or
 * triangle count. Tests that expect pixel positions set the backend's size before Draw, because
 * the scale follows from it.
 */
#include <gtest/gtest.h>

#include "platform/draw/Camera.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/WorldRenderer.h"
#include "tests/CaptureRenderBackend.h"
#include "tests/EngineFixture.h"

using namespace cp;

namespace {

class RenderWorld : public EngineFixture {
protected:
    // Declared before world, whose constructor takes it: members are initialised in declaration
    // order.
    CaptureRenderBackend backend;
    WorldRenderer world{backend};

    // The shape is white so that a colour set on the renderer reaches the vertices unchanged and
    // can be compared exactly. Creation order matters to callers, since it settles ties between
    // siblings.
    ShapeRenderer* Piece(const std::string& name, int layer, int order, Object* parent = nullptr) {
        Object* o = scene().CreateObject(name, parent);
        auto* r = o->AddComponent<ShapeRenderer>();
        r->sortingLayer = layer;
        r->order = order;
        r->SetShape(Shape::Rect({1, 1}, Color::White()));
        return r;
    }
    static std::vector<std::string> Names(const std::vector<Renderer*>& rs) {
        std::vector<std::string> out;
        for (auto* r : rs) out.push_back(r->object().name);
        return out;
    }
    Camera* MakeCamera() {
        Object* o = scene().CreateObject("Main Camera");
        return o->AddComponent<Camera>();
    }
};

}  // namespace

// Layer outranks order: "back" has order 9 but layer -1, so it comes first. Among the four pieces
// at layer 0, order 5, "child" precedes "tie-first" although it was created later, because its
// parent comes earlier in the tree.
TEST_F(RenderWorld, SortsByLayerThenOrderThenTreeOrder) {
    Piece("front", 2, 0);
    Piece("parent", 0, 5);
    Piece("back", -1, 9);
    Piece("tie-first", 0, 5);
    Piece("child", 0, 5, scene().Find("parent"));  // after its parent, before later siblings
    Piece("tie-last", 0, 5);
    Piece("low-order", 0, -3);
    EXPECT_EQ(Names(WorldRenderer::Collect(scene())),
              (std::vector<std::string>{"back", "low-order", "parent", "child", "tie-first", "tie-last", "front"}));
}

TEST_F(RenderWorld, SkipsWhatIsHiddenOffOrFadedOut) {
    Piece("shown", 0, 0);
    Piece("invisible", 0, 0)->visible = false;
    Piece("transparent", 0, 0)->alpha = 0;
    Piece("disabled", 0, 0)->SetEnabled(false);
    Piece("switched off", 0, 0)->object().SetActive(false);
    Object* off = scene().CreateObject("off parent");
    off->SetActive(false);
    // This piece is itself left on, so only its parent's state can keep it out of the list.
    Piece("under an off parent", 0, 0, off);
    EXPECT_EQ(Names(WorldRenderer::Collect(scene())), std::vector<std::string>{"shown"});
}

TEST_F(RenderWorld, DrawsWorldInSortedOrderThenBarsThenOverlay) {
    Camera* cam = MakeCamera();
    cam->background = Color::Hex(0x1E2240);
    // Red is created first but sits on the higher layer, so creation order alone would give the
    // wrong result.
    auto* red = Piece("red", 1, 0);
    red->color = Color(1, 0, 0, 1);
    auto* blue = Piece("blue", 0, 0);
    blue->color = Color(0, 0, 1, 1);
    backend.size = {1024, 768};  // 4:3, so there are bars
    std::vector<std::string> steps;
    world.SetOverlay([&](Scene&, DrawList& list, const Viewport& v) {
        steps.push_back("overlay");
        // The overlay's view is overlay units: its top-right corner is the game area's.
        Vec2 corner = list.Transform().Apply({960, 540});
        EXPECT_NEAR(corner.x, v.origin.x + v.size.x, 1e-2f);
        EXPECT_NEAR(corner.y, v.origin.y, 1e-2f);
        list.Circle({}, 10, Color(0, 1, 0, 1));
    });
    world.Draw(scene());
    EXPECT_EQ(steps, std::vector<std::string>{"overlay"});
    EXPECT_EQ(backend.clear, cam->background);

    // Opaque vertex colours in draw order, runs collapsed.
    std::vector<std::string> runs;
    for (auto& v : backend.AllVertices()) {
        // The transparent vertices of soft edges would otherwise break up the colour runs.
        if (v.color.a < 1) continue;
        std::string c = v.color == Color(1, 0, 0, 1)   ? "red"
                        : v.color == Color(0, 0, 1, 1) ? "blue"
                        : v.color == Color(0, 1, 0, 1) ? "overlay"
                        : v.color == world.barColor    ? "bar"
                                                       : "other";
        if (runs.empty() || runs.back() != c) runs.push_back(c);
    }
    EXPECT_EQ(runs, (std::vector<std::string>{"blue", "red", "bar", "overlay"}));
    // A one-unit square at the origin is 57.6 px across at 1024 x 576.
    float minX = 1e9f, maxX = -1e9f;
    // Only fully opaque blue vertices count, which puts the measured edges at the inner side of
    // the fringe: 576 px / 10 units = 57.6, less 1 gives 56.6.
    for (auto& v : backend.AllVertices())
        if (v.color == Color(0, 0, 1, 1)) minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
    EXPECT_NEAR(maxX - minX, 57.6f - 1, 1e-2f);  // less the half-pixel fringe each side
}

TEST_F(RenderWorld, WithoutACameraOnlyTheOverlayIsDrawn) {
    Piece("lost", 0, 0);
    bool overlay = false;
    world.SetOverlay([&](Scene&, DrawList&, const Viewport&) { overlay = true; });
    world.Draw(scene());
    EXPECT_TRUE(overlay);
    // The callback draws nothing itself, so zero triangles means that neither the piece nor any
    // bars were drawn.
    EXPECT_EQ(backend.Triangles(), 0u);
    EXPECT_EQ(backend.clear, world.barColor);
}

TEST_F(RenderWorld, ShadowFallsDownRightWhicheverWayThePieceTurns) {
    MakeCamera();
    backend.size = {1920, 1080};
    for (float turn : {0.0f, 90.0f, 200.0f}) {
        backend.calls.clear();
        auto* piece = Piece("piece", 0, 0);
        piece->SetShape(Shape::Circle(0.5f, Color(1, 1, 1, 1)));
        piece->shadow = true;
        piece->shadowColor = Color(0, 0, 0, 0.5f);
        piece->object().SetLocalRotation(turn);
        world.Draw(scene());
        // Both outlines are symmetric, so the mean vertex position stands in for each centre.
        Vec2 shadowSum, pieceSum;
        int shadowN = 0, pieceN = 0;
        for (auto& v : backend.AllVertices()) {
            if (v.color.a <= 0) continue;
            if (v.color.r == 0) shadowSum += v.pos, ++shadowN;
            if (v.color == Color(1, 1, 1, 1)) pieceSum += v.pos, ++pieceN;
        }
        // Stops here if either count is zero, as both are divisors below.
        ASSERT_GT(shadowN, 0);
        ASSERT_GT(pieceN, 0);
        Vec2 offset = shadowSum / float(shadowN) - pieceSum / float(pieceN);
        // 0.06 units at 108 px per unit: right and down on screen.
        EXPECT_NEAR(offset.x, 6.48f, 0.3f) << turn;
        EXPECT_NEAR(offset.y, 6.48f, 0.3f) << turn;
        piece->object().Destroy();
        // Runs a frame after Destroy so that the next turn starts without this piece.
        Frames(1);
    }
}
