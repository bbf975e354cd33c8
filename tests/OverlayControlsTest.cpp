/*
 * Moves simulated fingers over a joystick, a touch pad and a slider and checks the values they
 * give and the events they send. Touches are queued by Down, Move and Up and take effect in Frame,
 * so a value is read only after a frame has run. Calls made directly on a control, such as
 * ReleaseByCode or SetValue, are checked at once. Places are in the canvas's units, measured from
 * its middle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OverlayFixture.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Slider.h"
#include "platform/overlay/TouchPad.h"

using namespace cp;

namespace {

void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// One over the square root of two, the length of each axis of a unit vector on the diagonal.
constexpr float kDiag = 0.70710678f;

}  // namespace

class OverlayControlsTest : public OverlayFixture {};

TEST_F(OverlayControlsTest, JoystickReadsTheOffsetOverItsRadiusClampedToTheCircle) {
    // Radius 100 (half the shorter side), centred at (-400, 0).
    auto* stick = Place<Joystick>("stick", {-400, 0}, {200, 240});
    // The offset is divided by the radius and shortened to length 1 only if it is longer. {100,
    // 100} becomes (1, 1), of length 1.41, and is cut to (0.707, 0.707); {30, -40} has length 0.5
    // and stays as it is.
    struct Case {
        const char* what;
        Vec2 offset;
        Vec2 direction;
    } cases[] = {
        {"centre", {0, 0}, {0, 0}},
        {"half way right", {50, 0}, {0.5f, 0}},
        {"at the rim, up", {0, 100}, {0, 1}},
        {"far beyond, left", {-500, 0}, {-1, 0}},
        {"diagonal at the rim corner is normalised", {100, 100}, {kDiag, kDiag}},
        {"diagonal far out", {-300, -300}, {-kDiag, -kDiag}},
        {"inside the circle keeps its length", {30, -40}, {0.3f, -0.4f}},
    };
    // One touch is held through all the cases, so each reading must depend on where the finger is
    // now and not on the case before.
    Down(1, {-400, 0});
    Frame();
    for (const Case& c : cases) {
        Move(1, Vec2{-400, 0} + c.offset);
        Frame();
        ExpectNear(stick->Direction(), c.direction, c.what);
        EXPECT_LE(stick->Direction().Length(), 1.0001f) << c.what;
    }
}

TEST_F(OverlayControlsTest, JoystickReleaseZeroesItAndIsHeardOnce) {
    auto* stick = Place<Joystick>("stick", {0, 0}, {200, 200});
    int presses = 0, releases = 0;
    stick->onPress.Add(listener, [&] { ++presses; });
    stick->onRelease.Add(listener, [&] { ++releases; });
    Down(1, {60, 0});
    Frame();
    EXPECT_EQ(presses, 1);
    ExpectNear(stick->Direction(), {0.6f, 0}, "held");
    Up(1, {60, 0});
    // A second lift of the same finger must not be heard as another release.
    Up(1, {60, 0});
    Frame();
    ExpectNear(stick->Direction(), {0, 0}, "released");
    EXPECT_EQ(releases, 1);
}

TEST_F(OverlayControlsTest, ReleaseByCodeLetsGoAndTheFingerNoLongerDrives) {
    auto* stick = Place<Joystick>("stick", {0, 0}, {200, 200});
    int releases = 0;
    stick->onRelease.Add(listener, [&] { ++releases; });
    Down(1, {100, 0});
    Frame();
    stick->ReleaseByCode();
    // Letting go twice is harmless: the second call finds nothing held and sends no event.
    stick->ReleaseByCode();
    EXPECT_EQ(releases, 1);
    ExpectNear(stick->Direction(), {0, 0}, "let go");
    // Finger 1 is still down but no longer owns the stick, so neither its move nor its lift may
    // have any effect. Only a new touch takes hold again.
    Move(1, {0, 100});
    Frame();
    ExpectNear(stick->Direction(), {0, 0}, "the same finger moving");
    Up(1, {0, 100});
    Frame();
    EXPECT_EQ(releases, 1);
    Down(2, {0, -100});
    Frame();
    ExpectNear(stick->Direction(), {0, -1}, "a new touch");
}

TEST_F(OverlayControlsTest, ATurnedStickStillReadsInScreenAxes) {
    // The top seat's stick, turned to face it: pushing towards the screen's right reads right.
    auto* stick = Place<Joystick>("stick", {0, 400}, {200, 200});
    stick->object().SetLocalRotation(180);
    // This is 100 to the right of the stick's centre. Read in the stick's own turned frame it
    // would come out as left.
    Down(1, {100, 400});
    Frame();
    ExpectNear(stick->Direction(), {1, 0}, "turned half");
    stick->object().SetLocalRotation(90);
    Move(1, {0, 300});
    Frame();
    ExpectNear(stick->Direction(), {0, -1}, "turned a quarter");
}

TEST_F(OverlayControlsTest, TouchPadClampsEachAxisAtItsEdge) {
    // 400 x 200, centred at (300, -200): the edge is 200 away in x, 100 in y.
    auto* pad = Place<TouchPad>("pad", {300, -200}, {400, 200});
    struct Case {
        const char* what;
        Vec2 offset;
        Vec2 position;
    } cases[] = {
        {"centre", {0, 0}, {0, 0}},
        {"half way along each axis", {100, 50}, {0.5f, 0.5f}},
        {"at the right edge", {200, 0}, {1, 0}},
        {"beyond the bottom", {0, -400}, {0, -1}},
        {"beyond a corner: both axes at the edge, not normalised", {900, 900}, {1, 1}},
        {"one axis beyond", {-50, 300}, {-0.25f, 1}},
    };
    int presses = 0, releases = 0;
    pad->onPress.Add(listener, [&] { ++presses; });
    pad->onRelease.Add(listener, [&] { ++releases; });
    Down(1, {300, -200});
    Frame();
    for (const Case& c : cases) {
        // Each axis is divided by its own half side and clamped alone. For {-50, 300}, -50 / 200
        // gives -0.25, while 300 / 100 gives 3 and is cut to 1.
        Move(1, Vec2{300, -200} + c.offset);
        Frame();
        ExpectNear(pad->Position(), c.position, c.what);
    }
    Up(1, {0, 0});
    Frame();
    ExpectNear(pad->Position(), {0, 0}, "after release");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(OverlayControlsTest, AQuarterTurnedTouchPadMeasuresAlongItsOwnSides) {
    // A 400 x 200 pad at a side edge, turned a quarter: on screen it is 200 wide and 400 tall.
    auto* pad = Place<TouchPad>("pad", {700, 0}, {400, 200});
    // The turn swaps the half sides on screen to 100 in x and 200 in y, while the signs still
    // follow the screen. The move to {650, -100} is thus -50 / 100 and -100 / 200; without the
    // swap it would read -0.25 and -1.
    pad->object().SetLocalRotation(90);
    Down(1, {700, 200});
    Frame();
    ExpectNear(pad->Position(), {0, 1}, "up to the screen-top edge");
    Move(1, {650, -100});
    Frame();
    ExpectNear(pad->Position(), {-0.5f, -0.5f}, "left and down");
}

TEST_F(OverlayControlsTest, SliderFollowsTheDragAlongItsTrack) {
    // 500 x 60: the handle's centre runs from 30 in at the left to 30 in at the right.
    auto* slider = Place<Slider>("age", {0, 0}, {500, 60});
    slider->minValue = 0;
    slider->maxValue = 100;
    std::vector<float> heard;
    slider->onValueChanged.Add(listener, [&](float v) { heard.push_back(v); });
    // The handle's centre can travel from -220 to 220, so this press lies exactly at the minimum.
    Down(1, {-220, 0});
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 0);  // already there: nothing heard
    Move(1, {0, 0});
    Frame();
    EXPECT_NEAR(slider->Value(), 50, 1e-3f);
    Move(1, {900, 200});  // dragged far past the end, off the slider
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 100);
    Up(1, {900, 200});
    Frame();
    // Only the changes to 50 and to 100 are heard; the first press and the lift leave the value
    // alone and add nothing.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0], 50, 1e-3f);
}

TEST_F(OverlayControlsTest, SliderWithWholeNumbersSnapsAndClamps) {
    auto* slider = Place<Slider>("s", {0, 0}, {500, 60});
    slider->minValue = 1;
    slider->maxValue = 11;
    slider->wholeNumbers = true;
    int changes = 0;
    slider->onValueChanged.Add(listener, [&](float) { ++changes; });
    Down(1, {-220 + 0.37f * 440, 0});  // 37 % of the way: 4.7
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    Move(1, {-220 + 0.39f * 440, 0});  // 4.9: still 5, nothing heard
    Frame();
    EXPECT_EQ(changes, 1);
    // SetValue clamps 40 to the maximum and is heard as the second change. SetValueWithoutNotify
    // also rounds, 2.4 to 2, but leaves the count at two.
    slider->SetValue(40);
    EXPECT_FLOAT_EQ(slider->Value(), 11);
    slider->SetValueWithoutNotify(2.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    EXPECT_EQ(changes, 2);
}
