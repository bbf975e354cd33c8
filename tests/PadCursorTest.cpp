#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "platform/draw/RenderBackend.h"
#include "platform/draw/Viewport.h"
#include "platform/overlay/Button.h"

using namespace cp;
using T = InputEvent::Type;

// In the menus no seat has a control: a pad steers a pointer of its own and A presses with it.
class PadCursorTest : public OverlayFixture {
protected:
    Button* menuButton = nullptr;
    int clicks = 0;

    void SetUp() override {
        menuButton = Place<Button>("Menu", {400, 0}, {200, 200});
        menuButton->onClick.Add(listener, [this] { ++clicks; });
        Pad(T::PAD_ADDED, 5);
        Frame();
    }
    Vec2 CursorOverlay() {
        const PadCursor& c = router().padCursors().at(5);
        return Viewport::Letterbox(engine.render().OutputSize()).WindowToOverlay(c.window);
    }
    bool OverMenu() { return menuButton->Frame().Contains(CursorOverlay()); }
    void Tap(const char* button) {
        Pad(T::PAD_BUTTON_DOWN, 5, button);
        Frame();
        Pad(T::PAD_BUTTON_UP, 5, button);
        Frame();
    }
};

TEST_F(PadCursorTest, TheStickSteersAndAClicksWhatIsUnderIt) {
    Tap("A");  // in the middle: nothing there
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(router().padCursors().at(5).shown);
    Pad(T::PAD_AXIS, 5, "LeftX", 1);
    int frames = 0;
    for (; frames < 120 && !OverMenu(); ++frames) Frame();
    Pad(T::PAD_AXIS, 5, "LeftX", 0);
    ASSERT_TRUE(OverMenu()) << "still at x " << CursorOverlay().x;
    EXPECT_GT(frames, 10);  // a steady glide, not a jump
    Tap("A");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PadCursorTest, AGameSeatControlTakesThePadOver) {
    Pad(T::PAD_AXIS, 5, "LeftX", 1);
    Frame();
    for (int i = 0; i < 120 && !OverMenu(); ++i) Frame();
    Pad(T::PAD_AXIS, 5, "LeftX", 0);
    Pad(T::PAD_BUTTON_DOWN, 5, "A");
    Frame();
    EXPECT_TRUE(menuButton->IsPressed());
    // A game starts with a button for the pad's seat: the cursor lets go (no click) and hides.
    Button* seatButton = Place<Button>("Seat", {0, -400}, {150, 150});
    seatButton->SetSeat(router().gamepads().SeatOf(5));
    Frame();
    EXPECT_FALSE(menuButton->IsPressed());
    EXPECT_FALSE(router().padCursors().at(5).shown);
    Pad(T::PAD_BUTTON_UP, 5, "A");
    Frame();
    EXPECT_EQ(clicks, 0);
    Tap("A");
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(seatButton->IsPressed());
}
