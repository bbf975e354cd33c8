/*
 * Feeds keys, gamepads and fingers to the buttons and sticks of four seats and checks which seat
 * answers, in which direction and with which events. A test injects input, runs Frame() so that it
 * takes effect, then looks at the controls. Press, click and stick-release callbacks append to one
 * shared string, so the order of events across controls can be checked too.
 */
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Joystick.h"
#include "platform/input/SeatKeys.h"
#include "platform/overlay/TouchPad.h"

using namespace cp;

namespace {

void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// Each part of a unit vector at 45 degrees, 1 / sqrt(2).
constexpr float kDiag = 0.70710678f;
using T = InputEvent::Type;

}  // namespace

// Every seat with a button and a joystick at its own edge, turned to face it.
class InputSeatTest : public OverlayFixture {
protected:
    // The index is the seat. Scaled by 1.1 for the button and 0.7 for the stick, so seat 0 has
    // them at (0, -440) and (0, -280).
    static constexpr Vec2 kAt[4] = {{0, -400}, {0, 400}, {800, 0}, {-800, 0}};
    static constexpr float kTurn[4] = {0, 180, 90, -90};
    Button* buttons[4] = {};
    Joystick* sticks[4] = {};
    std::string heard;

    void SetUp() override {
        for (int s = 0; s < 4; ++s) {
            buttons[s] = Place<Button>("button", kAt[s] * 1.1f, {150, 150});
            sticks[s] = Place<Joystick>("stick", kAt[s] * 0.7f, {200, 200});
            buttons[s]->object().SetLocalRotation(kTurn[s]);
            sticks[s]->object().SetLocalRotation(kTurn[s]);
            buttons[s]->SetSeat(s);
            sticks[s]->SetSeat(s);
            // `s` is captured by value, since the loop variable is gone by the time the event
            // fires.
            buttons[s]->onPress.Add(listener, [this, s] { heard += std::to_string(s) + ".press "; });
            buttons[s]->onClick.Add(listener, [this, s] { heard += std::to_string(s) + ".click "; });
            sticks[s]->onRelease.Add(listener, [this, s] { heard += std::to_string(s) + ".stickUp "; });
        }
    }
    // Empties the log as it returns it, so each check sees only what came since the last one.
    std::string Heard() { return std::exchange(heard, ""); }
};

TEST_F(InputSeatTest, EachSeatsButtonKeyPressesThatSeatsButtonOnly) {
    for (int s = 0; s < 4; ++s) {
        std::string key(SeatKeys::Table()[s].button);
        Key(key, true);
        Frame();
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(buttons[other]->IsPressed(), other == s) << key;
        Key(key, false);
        Frame();
        EXPECT_EQ(Heard(), std::to_string(s) + ".press " + std::to_string(s) + ".click ") << key;
    }
}

TEST_F(InputSeatTest, DirectionKeysPushTheSeatsStickFullyInScreenAxes) {
    const SeatKeys& red = SeatKeys::Table()[1];  // its stick is turned upside down; keys still mean the screen's way
    // The steps build on each other: a key stays held until a later step lifts it. After right and
    // up, lifting right leaves up alone, {0, 1}.
    struct Step {
        std::string key;
        bool down;
        Vec2 direction;
    } steps[] = {
        {std::string(red.right), true, {1, 0}},
        {std::string(red.up), true, {kDiag, kDiag}},
        {std::string(red.right), true, {kDiag, kDiag}},  // key repeat: nothing new
        {std::string(red.right), false, {0, 1}},
        {std::string(red.down), true, {0, 0}},  // up and down cancel out: the stick is let go
        {std::string(red.up), false, {0, -1}},
    };
    for (const Step& st : steps) {
        Key(st.key, st.down);
        Frame();
        ExpectNear(sticks[1]->Direction(), st.direction, st.key + (st.down ? " down" : " up"));
        ExpectNear(sticks[0]->Direction(), {0, 0}, "another seat's stick");
    }
    EXPECT_EQ(Heard(), "1.stickUp ");
    // Down was the last key held, so lifting it gives a second release. The first came when up and
    // down cancelled out.
    Key(std::string(red.down), false);
    Frame();
    EXPECT_EQ(Heard(), "1.stickUp ");
}

TEST_F(InputSeatTest, DirectionKeysDriveASeatsTouchPadToItsEdge) {
    sticks[3]->object().SetActive(false);
    auto* pad = Place<TouchPad>("pad", {-700, 0}, {300, 500});
    pad->object().SetLocalRotation(-90);
    pad->SetSeat(3);
    const SeatKeys& green = SeatKeys::Table()[3];
    Key(std::string(green.left), true);
    Key(std::string(green.up), true);
    Frame();
    // The pad reaches the corner of its square, where a stick would stop at {-kDiag, kDiag}.
    ExpectNear(pad->Position(), {-1, 1}, "corner");
    FocusLost();
    Frame();
    ExpectNear(pad->Position(), {0, 0}, "focus lost");
    EXPECT_FALSE(router().IsKeyDown(green.left));
}

TEST_F(InputSeatTest, AKeyHeldWhenFocusIsLostIsReleasedWithoutAClick) {
    Key("Left Shift", true);
    Key("W", true);
    Frame();
    FocusLost();
    Frame();
    // Focus loss ends the press without a click, but the stick does report its release.
    EXPECT_EQ(Heard(), "0.press 0.stickUp ");
    EXPECT_FALSE(buttons[0]->IsPressed());
}

TEST_F(InputSeatTest, TheLatestSwitchedOnControlOfASeatIsTheOneDriven) {
    // Placed after SetUp's button for seat 0, which makes it the latest control of that seat.
    auto* menuButton = Place<Button>("menu", {0, 0}, {150, 150});
    menuButton->SetSeat(0);
    Key("Left Shift", true);
    Frame();
    EXPECT_TRUE(menuButton->IsPressed());
    EXPECT_FALSE(buttons[0]->IsPressed());
    Key("Left Shift", false);
    menuButton->object().SetActive(false);
    Key("Left Shift", true);
    Frame();
    EXPECT_TRUE(buttons[0]->IsPressed());
    // A hidden seat control (a bot's) is not driven.
    buttons[2]->object().SetActive(false);
    Key("B", true);
    Frame();
    Key("B", false);
    buttons[2]->object().SetActive(true);
    Frame();
    // The menu button has no listener, so its press is not in the log. Seat 2 adds nothing,
    // neither while hidden nor once shown again.
    EXPECT_EQ(Heard(), "0.press ");
}

TEST_F(InputSeatTest, PadsTakeSeatsInTurnAndFreeThemWhenRemoved) {
    // Seats go by order of arrival, not by pad number: 7, 3, 9 and 4 get seats 0 to 3, and 5 has
    // to wait.
    for (int pad : {7, 3, 9, 4, 5}) Pad(T::PAD_ADDED, pad);
    Frame();
    EXPECT_EQ(router().gamepads().SeatOf(7), 0);
    EXPECT_EQ(router().gamepads().SeatOf(3), 1);
    EXPECT_EQ(router().gamepads().SeatOf(4), 3);
    EXPECT_EQ(router().gamepads().SeatOf(5), -1);  // four seats, five pads

    Pad(T::PAD_BUTTON_DOWN, 3, "A");
    Frame();
    EXPECT_TRUE(buttons[1]->IsPressed());
    // Unplugged while held: the button lets go and the waiting pad takes the seat.
    Pad(T::PAD_REMOVED, 3);
    Frame();
    EXPECT_FALSE(buttons[1]->IsPressed());
    EXPECT_EQ(router().gamepads().SeatOf(5), 1);
    // All three events fall in one frame and count in order: pad 7 frees seat 0, pad 8 takes it as
    // no other pad is waiting, and its A presses that seat's button.
    Pad(T::PAD_REMOVED, 7);
    Pad(T::PAD_ADDED, 8);
    Pad(T::PAD_BUTTON_DOWN, 8, "A");
    Frame();
    EXPECT_EQ(router().gamepads().SeatOf(8), 0);
    EXPECT_TRUE(buttons[0]->IsPressed());
    EXPECT_EQ(Heard(), "1.press 0.press ");
}

TEST_F(InputSeatTest, APadsLeftStickDrivesItsSeatsStickPastADeadZone) {
    Pad(T::PAD_ADDED, 1);
    // The second pad added gets seat 1, so pad 2 drives sticks[1].
    Pad(T::PAD_ADDED, 2);
    Pad(T::PAD_AXIS, 2, "LeftX", 0.15f);  // resting drift
    Frame();
    EXPECT_FALSE(sticks[1]->IsHeld());
    Pad(T::PAD_AXIS, 2, "LeftX", 1);
    Frame();
    ExpectNear(sticks[1]->Direction(), {1, 0}, "full right");
    Pad(T::PAD_AXIS, 2, "LeftY", 1);
    Frame();
    ExpectNear(sticks[1]->Direction(), {kDiag, kDiag}, "the stick's corner reads as the rim");
    Pad(T::PAD_AXIS, 2, "LeftX", 0);
    // The numbers fit a dead zone of 0.2 with the rest stretched to full range: (0.6 - 0.2) / (1 -
    // 0.2) = 0.5. The drift of 0.15 above falls inside it.
    Pad(T::PAD_AXIS, 2, "LeftY", 0.6f);
    Frame();
    ExpectNear(sticks[1]->Direction(), {0, 0.5f}, "part way, dead zone taken out");
    Pad(T::PAD_BUTTON_DOWN, 2, "DPadLeft");  // the d-pad overrides the stick
    Frame();
    ExpectNear(sticks[1]->Direction(), {-1, 0}, "d-pad");
    Pad(T::PAD_BUTTON_UP, 2, "DPadLeft");
    Pad(T::PAD_AXIS, 2, "LeftY", 0);
    Frame();
    ExpectNear(sticks[1]->Direction(), {0, 0}, "at rest");
    // One release for the whole sequence: changes of direction and the d-pad's turn in between do
    // not let the stick go.
    EXPECT_EQ(Heard(), "1.stickUp ");
    ExpectNear(sticks[0]->Direction(), {0, 0}, "the other pad's seat");
}

TEST_F(InputSeatTest, AFingerAndTheKeyboardOnOneStickHandOverWithoutARelease) {
    // 100 units left of the centre of a stick 200 wide, which is its left rim and so a full push.
    Down(1, kAt[0] * 0.7f + Vec2{-100, 0});
    Frame();
    Key("D", true);
    Frame();
    ExpectNear(sticks[0]->Direction(), {-1, 0}, "the finger came first");
    Up(1, {0, 0});
    Frame();
    ExpectNear(sticks[0]->Direction(), {1, 0}, "the key takes over");
    Key("D", false);
    Frame();
    // The only release comes with the key. Lifting the finger while D was held passed the stick on
    // without one.
    EXPECT_EQ(Heard(), "0.stickUp ");
}

// A tap shorter than a frame still counts: one press, then one release, in that frame.
TEST_F(InputSeatTest, ATapWithinOneFrameIsAPressAndARelease) {
    Key("Left Shift", true);
    Key("Left Shift", false);
    Key("W", true);
    Key("W", false);
    Frame();
    EXPECT_EQ(Heard(), "0.press 0.click 0.stickUp ");
    EXPECT_FALSE(buttons[0]->IsPressed());
}
