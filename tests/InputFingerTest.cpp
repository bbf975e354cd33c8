#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/TouchPad.h"

using namespace cp;

namespace {

void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

}  // namespace

// Four seats round the table, each holding its own control.
class InputFingerTest : public OverlayFixture {
protected:
    static constexpr Vec2 kAt[4] = {{0, -400}, {0, 400}, {800, 0}, {-800, 0}};
    Joystick* sticks[4] = {};
    int releases[4] = {};

    void SetUp() override {
        for (int s = 0; s < 4; ++s) {
            sticks[s] = Place<Joystick>("stick" + std::to_string(s), kAt[s], {200, 200});
            sticks[s]->onRelease.Add(listener, [this, s] { ++releases[s]; });
        }
    }
};

TEST_F(InputFingerTest, FourFingersHoldFourControlsAndMovingOneLeavesTheOthers) {
    for (int s = 0; s < 4; ++s) Down(10 + s, kAt[s] + Vec2{0, 50});
    Frame();
    for (int s = 0; s < 4; ++s) ExpectNear(sticks[s]->Direction(), {0, 0.5f}, "each pressed");

    // The first finger sweeps across the table, over the others' sticks: it stays the first stick's.
    Move(10, kAt[2]);
    Move(10, kAt[1] + Vec2{0, -300});
    Frame();
    ExpectNear(sticks[0]->Direction(), {0, 1}, "dragged far");
    for (int s = 1; s < 4; ++s) ExpectNear(sticks[s]->Direction(), {0, 0.5f}, "others untouched");

    Up(12, kAt[2]);
    Frame();
    EXPECT_EQ(releases[2], 1);
    EXPECT_TRUE(sticks[1]->IsHeld());
    EXPECT_TRUE(sticks[0]->IsHeld());
    EXPECT_EQ(router().FingersDown(), 3u);
}

TEST_F(InputFingerTest, LosingFocusLiftsEveryFingerOnce) {
    auto* button = Place<Button>("button", {0, 0}, {200, 120});
    int clicks = 0, buttonReleases = 0;
    button->onClick.Add(listener, [&] { ++clicks; });
    button->onRelease.Add(listener, [&] { ++buttonReleases; });
    for (int s = 0; s < 4; ++s) Down(s, kAt[s]);
    Down(kMousePointer, {0, 0});
    Frame();
    FocusLost();
    Frame();
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(releases[s], 1);
        EXPECT_FALSE(sticks[s]->IsHeld());
    }
    EXPECT_EQ(buttonReleases, 1);
    EXPECT_EQ(clicks, 0);  // taken away, not lifted over it
    EXPECT_EQ(router().FingersDown(), 0u);

    // The lost finger-ups arriving late change nothing.
    for (int s = 0; s < 4; ++s) Up(s, kAt[s]);
    Frame();
    for (int s = 0; s < 4; ++s) EXPECT_EQ(releases[s], 1);
}

TEST_F(InputFingerTest, DownAndUpAreIdempotent) {
    int presses = 0;
    sticks[0]->onPress.Add(listener, [&] { ++presses; });
    Down(1, kAt[0]);
    Down(1, kAt[0] + Vec2{100, 0});  // a repeated down counts as a move
    Frame();
    EXPECT_EQ(presses, 1);
    ExpectNear(sticks[0]->Direction(), {1, 0}, "moved by the second down");
    Up(7, kAt[0]);  // never went down
    Frame();
    EXPECT_TRUE(sticks[0]->IsHeld());
    Up(1, kAt[0]);
    Up(1, kAt[0]);
    Frame();
    EXPECT_EQ(releases[0], 1);
}

TEST_F(InputFingerTest, AFingerStaysWithItsControlAfterTheControlGoesAway) {
    Down(1, kAt[0]);
    Frame();
    sticks[0]->object().SetActive(false);
    Frame();
    // Back on while the finger is still down: that finger no longer drives it.
    sticks[0]->object().SetActive(true);
    Move(1, kAt[0] + Vec2{100, 0});
    Frame();
    ExpectNear(sticks[0]->Direction(), {0, 0}, "old finger ignored");
    Up(1, kAt[0]);
    Frame();
    EXPECT_EQ(releases[0], 0);  // switched off quietly, never released by that finger
    sticks[1]->object().Destroy();
    Down(2, kAt[1]);
    Frame();
    Up(2, kAt[1]);
    Frame();
    EXPECT_EQ(router().FingersDown(), 0u);
}
