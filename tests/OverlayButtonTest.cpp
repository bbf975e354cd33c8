#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Panel.h"

using namespace cp;

// A button that writes what it hears into a journal.
class OverlayButtonTest : public OverlayFixture {
protected:
    std::string heard;

    Button* Make(const std::string& name, Vec2 pos, Vec2 size = {200, 120}, Object* parent = nullptr) {
        auto* b = Place<Button>(name, pos, size, parent);
        b->onPress.Add(listener, [this, name] { heard += name + ".press "; });
        b->onRelease.Add(listener, [this, name] { heard += name + ".release "; });
        b->onClick.Add(listener, [this, name] { heard += name + ".click "; });
        return b;
    }
    std::string Heard() { return std::exchange(heard, ""); }
};

TEST_F(OverlayButtonTest, PressAndReleaseAreSeparateAndAClickNeedsTheReleaseInside) {
    Button* b = Make("b", {0, 0});
    Down(1, {10, 10});
    Frame();
    EXPECT_EQ(Heard(), "b.press ");
    EXPECT_TRUE(b->IsPressed());
    Up(1, {20, 0});
    Frame();
    EXPECT_EQ(Heard(), "b.release b.click ");
    EXPECT_FALSE(b->IsPressed());

    // Dragged off and lifted outside: released, no click.
    Down(2, {0, 0});
    Move(2, {500, 0});
    Up(2, {500, 0});
    Frame();
    EXPECT_EQ(Heard(), "b.press b.release ");

    // Off and back on before lifting: a click after all.
    Down(3, {0, 0});
    Move(3, {500, 0});
    Move(3, {90, 50});
    Up(3, {90, 50});
    Frame();
    EXPECT_EQ(Heard(), "b.press b.release b.click ");
}

TEST_F(OverlayButtonTest, ANonInteractableButtonDoesNothingAndShieldsWhatIsUnderIt) {
    Make("under", {0, 0}, {600, 400});
    Button* grey = Make("grey", {0, 0});
    grey->interactable = false;
    Down(1, {0, 0});
    Up(1, {0, 0});
    Frame();
    EXPECT_EQ(Heard(), "");

    // Turned off while held: the hold ends quietly, without a click.
    grey->interactable = true;
    Down(2, {0, 0});
    Frame();
    grey->interactable = false;
    Up(2, {0, 0});
    Frame();
    EXPECT_EQ(Heard(), "grey.press grey.release ");
}

TEST_F(OverlayButtonTest, TheTopmostCatcherUnderTheFingerWins) {
    Make("first", {0, 0});
    Make("second", {50, 0});  // a later sibling is drawn over the first
    Down(1, {20, 0});
    Up(1, {20, 0});
    Frame();
    EXPECT_EQ(Heard(), "second.press second.release second.click ");

    // A decoration on top lets the finger through; a panel on top catches it.
    auto* deco = Place<Image>("deco", {0, 0}, {800, 800});
    Down(2, {-80, 0});
    Up(2, {-80, 0});
    Frame();
    EXPECT_EQ(Heard(), "first.press first.release first.click ");
    deco->object().AddComponent<Panel>();
    Down(3, {-80, 0});
    Up(3, {-80, 0});
    Frame();
    EXPECT_EQ(Heard(), "");

    // A button on the panel is above it.
    Make("onPanel", {0, 0}, {100, 100}, &deco->object());
    Down(4, {0, 0});
    Up(4, {0, 0});
    Frame();
    EXPECT_EQ(Heard(), "onPanel.press onPanel.release onPanel.click ");
}

TEST_F(OverlayButtonTest, CanvasesStackBySortingOrderAndHiddenOnesCatchNothing) {
    Object* topObject = scene().CreateObject("Top");
    auto* top = topObject->AddComponent<Canvas>();
    top->sortingOrder = 5;
    Make("over", {0, 0}, {200, 120}, topObject);
    Make("under", {0, 0});  // on the first canvas, created later but sorted lower
    Down(1, {0, 0});
    Up(1, {0, 0});
    Frame();
    EXPECT_EQ(Heard(), "over.press over.release over.click ");

    topObject->SetActive(false);
    Down(2, {0, 0});
    Up(2, {0, 0});
    Frame();
    EXPECT_EQ(Heard(), "under.press under.release under.click ");
}

TEST_F(OverlayButtonTest, SeveralFingersOnOneButtonMakeOnePressAndOneRelease) {
    Make("b", {0, 0});
    Down(1, {-50, 0});
    Down(2, {50, 0});
    Frame();
    Up(1, {-50, 0});
    Frame();
    EXPECT_EQ(Heard(), "b.press ");
    Up(2, {50, 0});
    Frame();
    EXPECT_EQ(Heard(), "b.release b.click ");
}

TEST_F(OverlayButtonTest, TurnedButtonsAreHitWhereTheyAreDrawn) {
    // A side seat's button turned a quarter is tall; the top seat's, turned half, is still wide.
    Button* side = Make("side", {800, 0}, {300, 120});
    side->object().SetLocalRotation(90);
    Button* top = Make("top", {0, 460}, {300, 120});
    top->object().SetLocalRotation(180);
    Down(1, {800, 140});  // beyond the unturned height, within the turned one
    Down(2, {140, 500});
    Down(3, {880, 0});  // within the unturned width only
    Frame();
    EXPECT_TRUE(side->IsPressed());
    EXPECT_TRUE(top->IsPressed());
    Up(1, {800, 140});
    Up(2, {140, 500});
    Up(3, {880, 0});
    Frame();
    EXPECT_EQ(Heard(), "side.press top.press side.release side.click top.release top.click ");
}
