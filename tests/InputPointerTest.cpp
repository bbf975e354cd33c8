/*
 * Feeds finger and mouse events in overlay units and checks what the game sees of them in world
 * units, first through the router's primary pointer and then through Pickable objects. Down, Move
 * and Up take effect in the next Frame, so each step is followed by one before anything is
 * checked. The camera stands away from the origin, and Overlay turns a world point into the
 * overlay point that lies over it.
 */
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "platform/overlay/Button.h"
#include "platform/draw/Camera.h"
#include "platform/input/Pickable.h"

using namespace cp;

namespace {

void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// Overlay units to world units through a camera at `centre` with half-height 5: 108 units a metre.
constexpr float kUnitsPerMetre = 1080.0f / 10;

}  // namespace

class InputPointerTest : public OverlayFixture {
protected:
    Camera* camera = nullptr;
    void SetUp() override {
        Object* cam = scene().CreateObject("Main Camera");
        // Off the origin on both axes, so a conversion that forgot the camera's place would give
        // wrong numbers.
        cam->SetPosition({2, 1});
        camera = cam->AddComponent<Camera>();
    }
    // The reverse of what the router does: world {4, -1} is {2, -2} from the camera and becomes
    // {216, -216}.
    static Vec2 Overlay(Vec2 world) { return (world - Vec2{2, 1}) * kUnitsPerMetre; }
};

TEST_F(InputPointerTest, ThePrimaryPointerGoesDownIsHeldAndComesUpInWorldUnits) {
    // A reference, so the checks after each Frame read the current state.
    const PrimaryPointer& p = router().pointer();
    Down(kMousePointer, Overlay({4, -1}));
    Frame();
    EXPECT_TRUE(p.down && p.held && !p.up);
    ExpectNear(p.world, {4, -1}, "down");
    Move(kMousePointer, Overlay({5, 0}));
    Frame();
    EXPECT_TRUE(!p.down && p.held && !p.up);
    ExpectNear(p.world, {5, 0}, "moved");
    Up(kMousePointer, Overlay({6, 0}));
    Frame();
    EXPECT_TRUE(!p.down && !p.held && p.up);
    ExpectNear(p.world, {6, 0}, "where it lifted");
    Frame();
    EXPECT_FALSE(p.down || p.held || p.up);
}

TEST_F(InputPointerTest, TheFirstFingerOnTheGameIsThePointerUntilItLifts) {
    Place<Button>("pause", {0, 0}, {200, 200});
    const PrimaryPointer& p = router().pointer();
    Down(1, {0, 0});  // on the overlay: not the game's
    Frame();
    EXPECT_FALSE(p.held);
    // World {0, 0} is overlay {-216, -108} and {1, 0} is {-108, -108}. Both miss the button, which
    // reaches 100 from the centre.
    Down(2, Overlay({0, 0}));
    Down(3, Overlay({1, 0}));
    Frame();
    EXPECT_EQ(p.id, 2);
    Up(2, Overlay({0, 0}));
    Frame();
    EXPECT_TRUE(p.up);
    Frame();  // the next finger still down takes over a frame later
    EXPECT_TRUE(p.down && p.held);
    EXPECT_EQ(p.id, 3);
    ExpectNear(p.world, {1, 0}, "second finger");
}

TEST_F(InputPointerTest, APickableIsSelectedDraggedByItsGrabPointAndDeselected) {
    Object* ship = scene().CreateObject("Ship");
    // Upright, it covers 0.5 to each side and 2 up and down.
    ship->SetPose({0, 0}, 90);  // a long ship standing upright
    auto* pick = ship->AddComponent<Pickable>();
    pick->size = {4, 1};
    std::string heard;
    pick->onSelect.Add(listener, [&] { heard += "select "; });
    pick->onDeselect.Add(listener, [&] { heard += "deselect "; });
    pick->onTap.Add(listener, [&] { heard += "tap "; });

    Down(1, Overlay({1, 0}));  // beside it: the unturned ship would be here, the turned one is not
    Frame();
    Up(1, Overlay({1, 0}));
    Frame();
    EXPECT_EQ(heard, "");

    Down(2, Overlay({0, 1.5f}));
    Frame();
    EXPECT_TRUE(pick->IsSelected());
    Move(2, Overlay({3, 2.5f}));
    Frame();
    // The finger took hold 1.5 above the centre, so a finger at y 2.5 puts the centre at y 1.
    ExpectNear(ship->Position(), {3, 1}, "follows, keeping the grab point under the finger");
    // Held far longer than a tap may last, so the lift gives a deselect alone.
    Seconds(1);
    Up(2, Overlay({3, 2.5f}));
    Frame();
    EXPECT_EQ(heard, "select deselect ");
}

TEST_F(InputPointerTest, AQuickStillLiftIsATap) {
    Object* ship = scene().CreateObject("Ship");
    auto* pick = ship->AddComponent<Pickable>();
    pick->area = Pickable::Area::CIRCLE;
    pick->radius = 1;
    int taps = 0, deselects = 0;
    pick->onTap.Add(listener, [&] { ++taps; });
    pick->onDeselect.Add(listener, [&] { ++deselects; });
    struct Case {
        const char* what;
        Vec2 lift;
        float held;
        bool tap;
    } cases[] = {
        {"quick and still", {0.1f, 0}, 0.1f, true},
        {"held too long", {0, 0}, 0.5f, false},
        {"dragged away", {1.5f, 0}, 0.1f, false},
    };
    for (const Case& c : cases) {
        taps = 0;
        // The drag of the case before moved the ship away, and the next press has to hit it at the
        // origin.
        ship->SetPosition({0, 0});
        Down(1, Overlay({0, 0}));
        Frame();
        Move(1, Overlay(c.lift));
        Seconds(c.held);
        Up(1, Overlay(c.lift));
        Frame();
        EXPECT_EQ(taps, c.tap ? 1 : 0) << c.what;
    }
    // Counted over the three cases without a reset: each lift deselects, tap or not.
    EXPECT_EQ(deselects, 3);
    // A finger taken away by focus loss is no tap.
    ship->SetPosition({0, 0});
    Down(1, Overlay({0, 0}));
    Frame();
    FocusLost();
    Frame();
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(pick->IsSelected());
}
