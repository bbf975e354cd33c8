#include <gtest/gtest.h>

#include <cstdlib>

#include "OverlayFixture.h"
#include "platform/overlay/Button.h"
#include "platform/draw/Camera.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "platform/overlay/OverlayRenderer.h"
#include "platform/overlay/Panel.h"
#include "platform/input/SeatKeys.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Slider.h"
#include "platform/overlay/TouchPad.h"
#include "platform/draw/WorldRenderer.h"
#include "platform/sdl/SdlFontService.h"
#include "platform/sdl/SdlRenderBackend.h"

using namespace cp;

namespace {

struct Rgb {
    int r, g, b;
    // Brightness as a plain sum, from 0 for black to 765 for white.
    int Sum() const { return r + g + b; }
    // How colourful the pixel is: 0 for pure grey, 255 for a fully saturated colour.
    int Spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

// Degrees, counter-clockwise. Seat 2 sits at the right edge with 90, so its local up (0, 1)
// becomes (-1, 0) and points at the middle of the screen.
constexpr float kFace[4] = {0, 180, 90, -90};  // each seat's edge turned towards it
constexpr Vec2 kEdge[4] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

}  // namespace

// The widgets drawn in software through the world renderer's overlay hook,
// at the reference size so overlay units are pixels. With
// CP_OVERLAY_DEMO_PNG set, the picture is also written there to look at.
class OverlayDrawTest : public OverlayFixture {
protected:
    // The order of these three matters: fonts is built from the backend, and world from both.
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<SdlFontService> fonts;
    std::unique_ptr<WorldRenderer> world;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;

    void SetUp() override {
        // If no backend can be made, the ASSERT below ends SetUp and GoogleTest skips the test
        // body.
        backend = SdlRenderBackend::Offscreen(1920, 1080);
        ASSERT_TRUE(backend);
        fonts = std::make_unique<SdlFontService>(*backend);
        world = std::make_unique<WorldRenderer>(*backend, fonts.get());
        world->SetOverlay(OverlayRenderer::Draw);
        scene().CreateObject("Main Camera")->AddComponent<Camera>();
    }
    void TearDown() override {
        // Released in the reverse order of SetUp, so world goes while the fonts and backend it was
        // given still exist.
        world.reset();
        fonts.reset();
        backend.reset();
    }

    Label* Text(Object* parent, const std::string& text, Vec2 pos, float size, Vec2 box = {600, 120}) {
        auto* label = Place<Label>("Label", pos, box, parent);
        label->text = text;
        label->style.size = size;
        return label;
    }
    // Image and Button share one object, and the caption is a child with a box as large as the
    // button. An empty text makes no caption, which is how SeatButton gets a bare face.
    Button* MakeButton(const std::string& text, Vec2 pos, Vec2 size, Color color, Object* parent = nullptr) {
        auto* image = Place<Image>(text, pos, size, parent);
        image->color = color;
        image->cornerRadius = 28;
        image->outlineWidth = 6;
        image->shadow = true;
        if (!text.empty()) Text(&image->object(), text, {0, 0}, 48, size);
        return image->object().AddComponent<Button>();
    }
    Button* SeatButton(int seat, Vec2 pos) {
        Button* b = MakeButton("", pos, {150, 150}, SeatStyle::Of(seat).color);
        auto* image = b->GetComponent<Image>();
        // Half of the 150 side, which rounds the square into a circle.
        image->cornerRadius = 75;
        image->outlineColor = SeatStyle::Of(seat).dark;
        image->mark = seat;
        b->object().SetLocalRotation(kFace[seat]);
        b->SetSeat(seat);
        return b;
    }

    // Input injected before this call takes effect here, because Frame routes the queue before the
    // world is painted. The pixels are read before EndFrame closes the picture.
    void Draw() {
        Frame();
        world->Draw(scene());
        if (const char* path = std::getenv("CP_OVERLAY_DEMO_PNG")) {
            EXPECT_TRUE(backend->SaveScreenshot(path));
        }
        ASSERT_TRUE(backend->ReadPixels(pixels, width, height));
        backend->EndFrame();
    }
    // The pixel under an overlay point.
    Rgb At(Vec2 overlay) const {
        // The buffer holds four bytes a pixel, row after row, and the fourth byte is ignored.
        // There is no range check, so the point has to lie within the picture.
        Vec2 px = world->viewport().OverlayToPixel().Apply(overlay);
        const uint8_t* p = &pixels[(size_t(px.y) * size_t(width) + size_t(px.x)) * 4];
        return {p[0], p[1], p[2]};
    }
};

// The pixel checks look at Play, Held, Locked and RED's button. The slider, bars, sticks, pads and
// scores are there to be drawn and looked at.
TEST_F(OverlayDrawTest, PressedButtonsDrawDarkerAndGreyedOnesGrey) {
    Object* menu = &Place<Panel>("Menu", {0, 40}, {900, 620})->object();
    Text(menu, "Corner Party", {0, 220}, 96, {860, 130});
    Color green = SeatStyle::Of(3).color;
    MakeButton("Play", {-270, 60}, {240, 120}, green, menu);
    MakeButton("Held", {0, 60}, {240, 120}, green, menu);
    MakeButton("Locked", {270, 60}, {240, 120}, green, menu)->interactable = false;
    auto* slider = Place<Slider>("Age", {0, -90}, {600, 64}, menu);
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->SetValue(35);
    Text(menu, "35 Year(s) Old", {0, -30}, 32, {600, 50});
    auto* track = Place<Image>("HealthTrack", {-130, -200}, {380, 44}, menu);
    track->color = Color::Hex(0x1E2240);
    track->cornerRadius = 22;
    // Same place and size as HealthTrack, so the track shows where the 0.65 fill leaves off.
    auto* health = Place<Image>("Health", {-130, -200}, {380, 44}, menu);
    health->color = SeatStyle::Of(1).color;
    health->cornerRadius = 22;
    health->outlineWidth = 4;
    health->fillMethod = Image::FillMethod::HORIZONTAL;
    health->fillAmount = 0.65f;
    auto* timer = Place<Image>("Timer", {260, -200}, {110, 110}, menu);
    timer->color = SeatStyle::Of(2).color;
    timer->cornerRadius = 55;
    timer->fillMethod = Image::FillMethod::RADIAL;
    timer->fillAmount = 0.4f;

    // Each seat's control and score at its own edge, turned to face it.
    for (int s = 0; s < 4; ++s) {
        // Seat 1 has edge (0, 400) and along (-1, 0), which puts its button at (-330, 400) and its
        // pad at (330, 400). The positions used for touches and samples below come from this.
        Vec2 edge = Vec2::Scale(kEdge[s], {820, 400});
        Vec2 along = Vec2{-kEdge[s].y, kEdge[s].x};
        SeatButton(s, edge + along * 330);
        // Even seats get a joystick and odd seats a touch pad, so both kinds are drawn. The cast
        // gives the two branches one common type.
        Control* stick = s % 2 == 0 ? static_cast<Control*>(Place<Joystick>("Stick", edge - along * 330, {220, 220}))
                                    : Place<TouchPad>("Pad", edge - along * 330, {300, 200});
        stick->object().SetLocalRotation(kFace[s]);
        stick->SetSeat(s);
        Label* score = Text(canvasObject, std::string(SeatStyle::Of(s).name) + "  3", edge * 1.07f, 64, {360, 90});
        score->object().SetLocalRotation(kFace[s]);
    }
    // Held lies at (0, 60) in a menu centred at (0, 40), which makes (0, 100) its centre on the
    // overlay.
    Down(1, {0, 100});  // holds "Held"
    Down(2, Vec2{-330, -400} + Vec2{60, 60});  // BLUE's stick, up and right
    // The pad is turned by 180, so the screen offset (-100, 40) is (100, -40) for the player
    // sitting there.
    Down(3, Vec2{330, 400} + Vec2{-100, 40});  // RED's pad
    Key(std::string(SeatKeys::Table()[2].button), true);   // YELLOW's button
    Key(std::string(SeatKeys::Table()[3].left), true);     // GREEN's stick, left
    Draw();

    // Left of each label, inside even the shrunken pressed button.
    Rgb play = At({-270 - 100, 100}), held = At({-100, 100}), locked = At({270 - 100, 100});
    // The buttons are 240 wide, so a point 100 left of the centre is 20 inside the edge. Play and
    // Held share one colour, and the margin of 60 is about 20 a channel.
    EXPECT_GT(play.Sum(), held.Sum() + 60) << "pressed is darker";
    EXPECT_LT(locked.Spread(), play.Spread() / 2) << "greyed out";

    // RED's button is turned upside down, its shadow still falls down-right on screen.
    Vec2 red{-330, 400};
    // The two points are about 82 from the centre of a circle of radius 75, so both lie just
    // outside it, on opposite sides. A shadow that turned with the button would darken the upper
    // left one instead and fail this.
    EXPECT_LT(At(red + Vec2{80, -20}).Sum() + 20, At(red + Vec2{-80, 20}).Sum());
    EXPECT_GT(At(red).r, 200);
}

// Turned numbers that read as others (6 and 9) get a bar under them; plain or upright ones do not.
TEST_F(OverlayDrawTest, TurnedSixesAndNinesAreUnderlined) {
    struct Case {
        const char* text;
        float turn;
        bool marked;
    } cases[] = {{"69", 180, true}, {"9", 90, true}, {"12", 180, false}, {"69", 0, false}, {"Go 6", 180, false}};
    for (const Case& c : cases) {
        Label* label = Text(canvasObject, c.text, {0, 0}, 100, {400, 200});
        label->object().SetLocalRotation(c.turn);
        Draw();
        // Below the text in its own frame: straight up on screen when turned half round, left when a quarter.
        float rad = c.turn * 3.14159265f / 180;
        Vec2 down{std::sin(rad), -std::cos(rad)};
        Vec2 bar = down * 52.0f;
        EXPECT_EQ(At(bar).Sum() > 600, c.marked) << c.text << " turned " << c.turn;
        label->object().Destroy();
        Frame();
    }
}
