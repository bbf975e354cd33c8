/*
 * Checks the small animated parts that panels are built from, mostly on a bare overlay canvas with
 * one component at a time. The tests step the clock by frames or seconds and compare scale, alpha
 * or the order of events at chosen moments. Error log lines are collected along the way, so a
 * wrongly built object can be recognised by its message. The last test uses the real home menu,
 * since it is about how two buttons' pulses are spaced in time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainOverlayFixture.h"
#include "OverlayFixture.h"
#include "panels/AudioSettingButton.h"
#include "panels/CornerButton.h"
#include "panels/CustomButton.h"
#include "panels/GrowthUpAnimation.h"
#include "panels/HomeMenuPanel.h"
#include "panels/LoopAnimation.h"
#include "platform/overlay/Image.h"
#include "platform/base/Log.h"

using namespace cp;

namespace {

class PanelPieces : public OverlayFixture {
protected:
    std::vector<std::string> errors;
    Log::Sink oldSink;
    void SetUp() override {
        // The sink holds a pointer to this fixture, so TearDown() must put the old one back before
        // the fixture is destroyed. Lines below ERROR are dropped.
        oldSink = Log::SetSink([this](Log::Level level, const std::string& s) {
            if (level == Log::Level::ERROR) errors.push_back(s);
        });
    }
    void TearDown() override { Log::SetSink(oldSink); }
};

}  // namespace

TEST_F(PanelPieces, GrowthUpPopsInEveryTimeItIsSwitchedOn) {
    auto* grow = Place<GrowthUpAnimation>("Pop", {}, {100, 100});
    Object& o = grow->object();
    // The second pass begins right after the object is switched off and on, with no frame between.
    // The scale must therefore be back at 0 at the moment of activation, or the full-size object
    // would flash up first.
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_FLOAT_EQ(o.LocalScale().x, 0);
        Seconds(0.1f);
        EXPECT_FLOAT_EQ(o.LocalScale().x, 0);  // its delay
        Seconds(0.21f);
        EXPECT_FLOAT_EQ(o.LocalScale().x, 1);
        o.SetActive(false);
        o.SetActive(true);
    }
}

TEST_F(PanelPieces, LoopAnimationPulsesFromItsOwnScaleForEver) {
    Object* o = scene().CreateObject("Cup");
    o->SetLocalScale(2);
    o->AddComponent<LoopAnimation>();
    float peak = 0;
    // Eight seconds of single frames, so that both the top of the pulse and any dip below the
    // starting scale are caught. The object starts at 2, so a peak of 2.4 means the pulse is 1.2
    // times its own scale, not a fixed size.
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        peak = std::max(peak, o->LocalScale().x);
        EXPECT_GE(o->LocalScale().x, 2 - 1e-3f);
    }
    EXPECT_NEAR(peak, 2.4f, 0.01f);

    // Gone before its start: nothing is left waiting.
    Object* early = scene().CreateObject("Early");
    early->AddComponent<LoopAnimation>();
    Frames(1);
    early->Destroy();
    // Counted after Destroy() but before the next frame, while the routine is still listed. The
    // following frame has to drop it.
    size_t routines = scene().scheduler().RoutineCount();
    Frames(1);
    EXPECT_LT(scene().scheduler().RoutineCount(), routines);
}

TEST_F(PanelPieces, CustomButtonTellsDownAndUp) {
    auto* b = Place<CustomButton>("Custom", {}, {200, 200});
    std::string heard;
    b->onDown.Add(listener, [&] { heard += "down "; });
    b->onUp.Add(listener, [&] { heard += "up "; });
    b->onClick.Add(listener, [&] { heard += "click "; });
    Down(1, {0, 0});
    Frame();
    EXPECT_EQ(heard, "down ");
    // Letting go inside the button gives both events in one frame, and "up" must be heard before
    // "click".
    Up(1, {0, 0});
    Frame();
    EXPECT_EQ(heard, "down up click ");
}

TEST_F(PanelPieces, CornerButtonFadesItsPicturesAndKeepsTheirColours) {
    Object* corner = scene().CreateObject("Corner", canvasObject);
    Object* image = corner->CreateChild("Image");
    auto* outer = image->AddComponent<Image>();
    outer->color = Color::Hex(0x2F80ED);
    auto* inner = image->CreateChild("Mark")->AddComponent<Image>();
    auto* button = corner->AddComponent<CornerButton>();
    button->SetPostion(CornerButton::Position::TOP_RIGHT);
    Frames(1);
    button->HideImage();
    Seconds(1.05f);
    // The fade reaches the picture nested inside the outer one too. The blue channel checked below
    // shows that only alpha moves and the colour is kept.
    EXPECT_NEAR(outer->color.a, 0.25f, 1e-3);
    EXPECT_NEAR(inner->color.a, 0.25f, 1e-3);
    EXPECT_FLOAT_EQ(outer->color.b, Color::Hex(0x2F80ED).b);
    button->ShowImage();
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(outer->color.a, 1);

    scene().CreateObject("Bare")->AddComponent<CornerButton>();
    Frames(1);
    // Comparing the whole list also proves that the complete corner button above logged no error.
    EXPECT_EQ(errors, std::vector<std::string>{"Not found Image in Corner buttons"});
}

TEST_F(PanelPieces, AudioSettingButtonShowsOneOfItsTwoLooks) {
    Object* o = scene().CreateObject("Switch", canvasObject);
    Object* on = o->CreateChild("OnImage");
    Object* off = o->CreateChild("OffImage");
    auto* sw = o->AddComponent<AudioSettingButton>();
    sw->UpdateUI(false);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    sw->UpdateUI(true);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
}

// Needs the whole main overlay, because the pulses belong to the home menu's own buttons.
class HomeAttention : public MainOverlayFixture {};

TEST_F(HomeAttention, PlayPulsesAtOnceAndTheOthersAfterASecondOrTwo) {
    Start();
    auto* home = ui->homeMenuPanelTrans->GetComponent<HomeMenuPanel>();
    Object& play = home->flashPlayButton->object();
    Object& tournament = home->tournamentButton->object();
    float playPeak = 0, tournamentFirst = -1;
    for (int frame = 1; frame <= 60 * 6; ++frame) {
        Frames(1);
        float t = frame / 60.0f;
        if (t < 0.85f) playPeak = std::max(playPeak, play.LocalScale().x);
        // Keeps the time of the first visible growth only. The 1.001 threshold ignores rounding,
        // and if the button never pulses the value stays at -1 and fails the lower bound below.
        if (tournamentFirst < 0 && tournament.LocalScale().x > 1.001f) tournamentFirst = t;
        // Between its first pulse and the next, the play button must sit at exactly its normal
        // size. The limits leave out the frames where a pulse ends or begins.
        if (t > 0.85f && t < 2.75f) {
            EXPECT_FLOAT_EQ(play.LocalScale().x, 1) << t;  // its rest
        }
    }
    EXPECT_NEAR(playPeak, 1.1f, 1e-3);
    EXPECT_GT(tournamentFirst, 0.95f);
    EXPECT_LT(tournamentFirst, 2.1f);
}
