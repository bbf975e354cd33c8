#include <gtest/gtest.h>

#include "platform/draw/Camera.h"
#include "platform/draw/Viewport.h"
#include "tests/EngineFixture.h"

using namespace cp;

namespace {

void ExpectNear(Vec2 got, Vec2 want, float tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
}

}  // namespace

TEST(RenderViewport, LetterboxKeepsSixteenByNineCentred) {
    struct Case {
        Vec2 output, origin, size;
    };
    const Case cases[] = {
        {{1280, 720}, {0, 0}, {1280, 720}},
        {{1920, 1080}, {0, 0}, {1920, 1080}},
        {{1024, 768}, {0, 96}, {1024, 576}},    // 4:3: bars above and below
        {{2560, 1080}, {320, 0}, {1920, 1080}},  // ultra-wide: bars at the sides
        {{1367, 769}, {0, 0}, {1367, 769}},     // odd, and a hair off 16:9: whole pixels
        {{801, 601}, {0, 75}, {801, 451}},
    };
    for (const Case& c : cases) {
        Viewport v = Viewport::Letterbox(c.output);
        std::string what = std::to_string(int(c.output.x)) + "x" + std::to_string(int(c.output.y));
        ExpectNear(v.origin, c.origin, 1e-3f, what);
        ExpectNear(v.size, c.size, 1e-3f, what);
    }
}

TEST(RenderViewport, WorldMapsOntoTheGameAreaWithYUp) {
    // Half-height 5 at 16:9: the view spans x -8.89..8.89, y -5..5.
    for (Vec2 output : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{1000, 1000}, Vec2{1367, 769}}) {
        Viewport v = Viewport::Letterbox(output);
        Affine w2p = v.WorldToPixel({0, 0}, 5);
        std::string what = std::to_string(int(output.x)) + "x" + std::to_string(int(output.y));
        float hw = 5 * v.size.x / v.size.y;
        ExpectNear(w2p.Apply({0, 0}), v.origin + v.size * 0.5f, 1e-2f, what + " centre");
        ExpectNear(w2p.Apply({-hw, 5}), v.origin, 1e-2f, what + " top-left");
        ExpectNear(w2p.Apply({hw, -5}), v.origin + v.size, 1e-2f, what + " bottom-right");
        // Overlay: 1920 x 1080 units over the same area, centred, y up.
        ExpectNear(v.OverlayToPixel().Apply({960, 540}), {v.origin.x + v.size.x, v.origin.y}, 1e-2f, what + " overlay");
    }
}

TEST(RenderViewport, CameraPoseAndShakeMoveTheView) {
    Viewport v = Viewport::Letterbox({1920, 1080});
    // 108 px per unit; the camera looks at (2, 1), shaken by (0.5, 0).
    ExpectNear(v.WorldToPixel({2.5f, 1}, 5).Apply({2.5f, 1}), {960, 540}, 1e-3f, "centre");
    ExpectNear(v.WorldToPixel({0, 0}, 5).Apply({1, 1}), {1068, 432}, 1e-3f, "one unit up-right");
    // The camera turned a quarter counter-clockwise: the world turns the other way, +x points down.
    ExpectNear(v.WorldToPixel({0, 0}, 5, 90).Apply({1, 0}), {960, 648}, 1e-3f, "turned camera");
    ExpectNear(v.WorldToPixel({0, 0}, 2.5f).Apply({1, 0}), {1176, 540}, 1e-3f, "zoomed in");
}

class RenderViewportCamera : public EngineFixture {};

TEST_F(RenderViewportCamera, WindowPositionsRoundTripThroughTheWorld) {
    Object* camObj = scene().CreateObject("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    camObj->SetPosition({3, -1});
    cam->shakeOffset = {0.25f, 0};
    Viewport v = Viewport::Letterbox({1024, 768});
    // The middle of the window is the view centre; the top of the game area (not the window) is 5 units up.
    ExpectNear(v.WindowToWorld(*cam, {0.5f, 0.5f}), {3.25f, -1}, 1e-3f, "middle");
    ExpectNear(v.WindowToWorld(*cam, {0.5f, 96.0f / 768}), {3.25f, 4}, 1e-3f, "top of the game area");
    for (Vec2 world : {Vec2{0, 0}, Vec2{-7.5f, 3.2f}, Vec2{8, -4.9f}})
        ExpectNear(v.WindowToWorld(*cam, v.WorldToWindow(*cam, world)), world, 1e-3f, "round trip");
    ExpectNear(v.WindowToOverlay({1, 0.5f}), {960, 0}, 1e-2f, "overlay right edge");
    ExpectNear(v.OverlayToWindow({0, 540}), {0.5f, 96.0f / 768}, 1e-4f, "overlay top");
    ExpectNear(v.WorldHalfExtents(*cam), {5 * 16.0f / 9, 5}, 1e-3f, "extents");
}
