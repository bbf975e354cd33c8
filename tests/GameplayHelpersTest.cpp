/*
 * Checks helpers that fit the camera to the screen, hold objects at its edges, shake them and
 * carry them along a conveyor. All tests share one main camera from the fixture; the border test
 * moves it off centre to tell camera-relative positions from world ones. The moving helpers are
 * run for set times and compared with positions worked out by hand.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/draw/Camera.h"
#include "services/CameraScreenSolution.h"
#include "services/RepeatMovement.h"
#include "services/ScreenBorder.h"
#include "services/ShakeTransform.h"

using namespace cp;

class GameplayHelpers : public EngineFixture {
protected:
    Camera* cam = scene().CreateObject("Main Camera")->AddComponent<Camera>();
};

TEST_F(GameplayHelpers, CameraSizeFollowsScreenProportions) {
    auto* fit = cam->object().AddComponent<CameraScreenSolution>();
    // Only the ratio of long side to short side counts, so turning the screen changes nothing:
    // 1920 / 1080 = 1.78 gives 6.6, 2160 / 1080 = 2 gives 7.3 and 2340 / 1080 = 2.17 gives 7.7.
    struct Case {
        Vec2 screen;
        float size;
    } cases[] = {{{1080, 1920}, 6.6f}, {{1920, 1080}, 6.6f}, {{1080, 2160}, 7.3f},
                 {{2160, 1080}, 7.3f}, {{1080, 2340}, 7.7f}, {{1000, 1000}, 6.6f}};
    for (auto& c : cases) EXPECT_FLOAT_EQ(fit->SizeFor(c.screen), c.size) << c.screen.x << "x" << c.screen.y;
}

TEST_F(GameplayHelpers, ScreenBorderSticksToItsEdge) {
    cam->object().SetPosition({1, 0});
    // The edge is measured from the camera, 5 units up or down and 5 * kAspect sideways. The other
    // axis goes to world 0 when centred, even with the camera at x = 1, and otherwise keeps the
    // wall's own value from (2, 3).
    struct Case {
        ScreenBorder::Position pos;
        bool centre;
        Vec2 expected;
    } cases[] = {
        {ScreenBorder::Position::TOP, true, {0, 5}},
        {ScreenBorder::Position::RIGHT, true, {1 + 5 * Camera::kAspect, 0}},
        {ScreenBorder::Position::LEFT, false, {1 - 5 * Camera::kAspect, 3}},
        {ScreenBorder::Position::BOTTOM, false, {2, -5}},
    };
    for (auto& c : cases) {
        Object* wall = scene().CreateObject("wall");
        wall->SetPosition({2, 3});
        auto* b = wall->AddComponent<ScreenBorder>();
        b->position = c.pos;
        b->isCenter = c.centre;
        Frames(1);
        EXPECT_NEAR(wall->Position().x, c.expected.x, 1e-4) << int(c.pos);
        EXPECT_NEAR(wall->Position().y, c.expected.y, 1e-4) << int(c.pos);
    }
}

TEST_F(GameplayHelpers, ShakeEndsExactlyWhereItBegan) {
    Object* o = scene().CreateObject("board");
    o->SetLocalPosition({3, 4});
    auto* shake = o->AddComponent<ShakeTransform>();
    shake->StartShake();
    Frames(2);
    EXPECT_NE(o->LocalPosition(), Vec2(3, 4));
    Seconds(0.5f);
    // Exact equality is intended: the shake must put back the stored place, not drift near it.
    EXPECT_EQ(o->LocalPosition(), Vec2(3, 4));
    Seconds(2);
    // The component removes itself after the shake, so the shake pointer must not be used here.
    EXPECT_EQ(o->GetComponent<ShakeTransform>(), nullptr);
}

TEST_F(GameplayHelpers, ConveyorWrapsToTheOtherLimit) {
    Object* o = scene().CreateObject("cloud");
    auto* m = o->AddComponent<RepeatMovement>();
    m->leftLimit = {-1, 0};
    m->rightLimit = {5, 0};
    o->SetPosition({0, 2});
    Seconds(0.4f);
    // The object moves left at 2 units a second: 0.8 in 0.4 s, reaching the limit of -1 at 0.5 s.
    EXPECT_NEAR(o->Position().x, -0.8f, 0.05f);
    Seconds(0.2f);
    EXPECT_NEAR(o->Position().x, 5 - 2 * 0.1f, 0.05f);  // wrapped at 0.5 s, then on
    // The limits have y = 0, yet wrapping changes x alone and the object keeps its own height.
    EXPECT_FLOAT_EQ(o->Position().y, 2);
}
