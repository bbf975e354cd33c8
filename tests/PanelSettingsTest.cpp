/*
 * Presses through the information, settings, rating and privacy panels and checks what each press
 * leaves behind. Results are read from the stored settings, the flags in GameData, the links the
 * test device was asked to open, the fake ads service and the audio record. Most tests begin at
 * the home menu with the privacy dialog closed; the two about that dialog start without closing
 * it. Slider drags are built from raw finger events, so they pass through the same input path as a
 * real finger.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainOverlayFixture.h"
#include "match/GameData.h"
#include "panels/InformationPanel.h"
#include "panels/NoticeToast.h"
#include "panels/PrivacyPolicyPanel.h"
#include "panels/RateUsPanel.h"
#include "panels/SettingPanel.h"
#include "platform/overlay/Label.h"
#include "platform/input/SeatKeys.h"
#include "platform/overlay/Slider.h"
#include "platform/overlay/WidgetPaint.h"

using namespace cp;

// Information, settings, rating and the privacy dialog, pressed as a player would.
class PanelSettings : public MainOverlayFixture {
protected:
    // Tests about the privacy dialog call Start() themselves, since this closes it.
    void StartAtHome() {
        Start();
        ui->HidePrivacyPolicyPanel();
        Settle();
    }
    void Show(PANEL p) {
        ui->ShowPanel(p);
        Settle();
    }
    RateUsPanel* Rate() { return ui->rateUsPanelTrans->GetComponent<RateUsPanel>(); }
    PrivacyPolicyPanel* Privacy() { return ui->privacyPanelTrans->GetComponent<PrivacyPolicyPanel>(); }
    // Drags the slider's handle from where it is to the spot for `value`.
    void DragTo(Slider* s, float value) {
        OverlayFrame f = s->Frame();
        float m = WidgetPaint::SliderMargin(f.size);
        // Turns a fraction of the track into an overlay point. The handle's centre cannot reach
        // the ends of the frame, so 0 lies one margin in from the left and 1 one margin in from
        // the right.
        auto at = [&](float t) { return f.toOverlay.Apply({f.Min().x + m + t * (f.size.x - 2 * m), 0}); };
        auto inject = [&](InputEvent::Type type, Vec2 overlay) {
            InputEvent e;
            e.type = type;
            e.finger = 3;
            // Input events carry window positions, so the overlay point is converted back through
            // the letterbox of the reference size.
            e.pos = Viewport::Letterbox(Canvas::kReferenceResolution).OverlayToWindow(overlay);
            input().Inject(e);
        };
        // The finger must land on the handle where it is now, and a frame passes so that the press
        // is taken before the move.
        inject(InputEvent::Type::FINGER_DOWN, at(s->NormalizedValue()));
        Frames(1);
        // The value becomes a fraction of the slider's range: on one from 0 to 100, 17.9 would be
        // 0.179. The range must not be empty, or this divides by zero.
        Vec2 to = at((value - s->minValue) / (s->maxValue - s->minValue));
        inject(InputEvent::Type::FINGER_MOVE, to);
        inject(InputEvent::Type::FINGER_UP, to);
        Frames(1);
    }
    std::vector<bool> FilledStars() {
        std::vector<bool> on;
        // Listed from the first star to the fifth, so the result can be compared with a row of
        // true and false.
        for (auto* h : {&Rate()->colorStar1, &Rate()->colorStar2, &Rate()->colorStar3, &Rate()->colorStar4, &Rate()->colorStar5})
            on.push_back((*h)->ActiveSelf());
        return on;
    }
};

TEST_F(PanelSettings, RatingFourThenTwoIsRecordedWithoutTheStore) {
    StartAtHome();
    ui->ShowRateUsPanel();
    Seconds(0.6f);
    RateUsPanel* rate = Rate();
    // There is nothing to send until a star has been chosen, so the button starts switched off.
    EXPECT_FALSE(rate->rateButton->object().ActiveSelf());
    Press(rate->star4);
    EXPECT_EQ(FilledStars(), (std::vector<bool>{true, true, true, true, false}));
    Settle();
    Press(rate->star2);
    // A second choice replaces the first: stars 3 and 4 go out again and the score is 2, not 6.
    EXPECT_EQ(rate->score, 2);
    EXPECT_EQ(FilledStars(), (std::vector<bool>{true, true, false, false, false}));
    Press(rate->rateButton);
    // A low rating is remembered in memory and in the settings, but no page is opened for it.
    EXPECT_TRUE(device().openedUrls.empty());
    EXPECT_EQ(GameData::isPlayerRatedGame, 1);
    EXPECT_EQ(settings().GetInt(GameData::PLAYER_RATE_GAME_KEY), 1);
    EXPECT_FALSE(ui->rateUsPanelTrans->ActiveSelf());

    // Five stars go on to the store page.
    ui->ShowRateUsPanel();
    Seconds(0.6f);
    Press(rate->star5);
    Settle();
    Press(rate->rateButton);
    // The whole list is compared, so it also shows that the rating of two added no link.
    EXPECT_EQ(device().openedUrls, std::vector<std::string>{options.links.storePage});
}

TEST_F(PanelSettings, RatingHandHintsTwiceThenGoes) {
    StartAtHome();
    ui->ShowRateUsPanel();
    Object* hand = Rate()->hand.Get();
    // The hand swings between x = 120 and x = -115, half a second each way. It reaches the left at
    // 0.5 and 1.5 seconds, which makes two hints, and is gone by 2.1.
    EXPECT_NEAR(hand->LocalPosition().x, 120, 1);
    Seconds(0.5f);
    EXPECT_NEAR(hand->LocalPosition().x, -115, 1);
    Seconds(0.5f);
    EXPECT_NEAR(hand->LocalPosition().x, 120, 1);
    Seconds(0.5f);
    EXPECT_NEAR(hand->LocalPosition().x, -115, 1);
    EXPECT_TRUE(hand->ActiveSelf());
    Seconds(0.6f);
    EXPECT_FALSE(hand->ActiveSelf());
    Press(Rate()->laterButton);
    EXPECT_FALSE(ui->rateUsPanelTrans->ActiveSelf());
    EXPECT_EQ(audio().CountPlayed("back"), 1);
}

TEST_F(PanelSettings, AgeSliderShowsWholeYearsAndAgreeingStoresThemAndTellsTheAds) {
    // Both values lie close under the next whole year to show that ages are cut off, not rounded:
    // 17.9 counts as 17 and 12.7 as 12. The two ages also fall on different sides of the child
    // limit, so all three ad flags must flip between the cases.
    struct Case {
        float value;
        const char* text;
        int stored;
        bool child, consent, doNotSell;
    } cases[] = {{17.9f, "17 Year(s) Old", 17, false, true, false}, {12.7f, "12 Year(s) Old", 12, true, false, true}};
    Start();
    for (const Case& c : cases) {
        ui->ShowPrivacyPolicyPanel();
        Settle();
        ASSERT_TRUE(ui->privacyPanelTrans->ActiveSelf());
        DragTo(Privacy()->yearOldSlider.Get(), c.value);
        // The slider itself keeps the fraction. Only the text and the stored age are whole years.
        EXPECT_NEAR(Privacy()->yearOldSlider->Value(), c.value, 0.01f);
        EXPECT_EQ(Privacy()->yearOldText->text, c.text);
        // Taken before agreeing, because each round of the loop adds one initialization and the
        // count is never reset.
        int inits = ads->initializations;
        Press(Privacy()->iAgreeButton);
        EXPECT_FALSE(ui->privacyPanelTrans->ActiveSelf());
        EXPECT_EQ(settings().GetInt(PrivacyPolicyPanel::PLAYER_YEAR_OLD), c.stored);
        EXPECT_EQ(ads->initializations, inits + 1);
        EXPECT_EQ(ads->childDirected, c.child) << c.value;
        EXPECT_EQ(ads->personalisedConsent, c.consent) << c.value;
        EXPECT_EQ(ads->doNotSell, c.doNotSell) << c.value;
    }
    // Agreeing stores the age but not this key. That is why the dialog could open again for the
    // second case.
    EXPECT_FALSE(settings().HasKey(PrivacyPolicyPanel::GDPR));
}

TEST_F(PanelSettings, PrivacyLinksOpenTheirPagesAndTheDialogHidesWhenAgreedBefore) {
    Start();
    Settle();
    Press(Privacy()->termOfServiceButton);
    Press(Privacy()->privacyButton);
    EXPECT_EQ(device().openedUrls,
              (std::vector<std::string>{options.links.termsOfService, options.links.privacyPolicy}));
    // A store that holds the agreement key makes the dialog invisible from the start.
    settings().SetInt(PrivacyPolicyPanel::GDPR, 1);
    Restart();
    EXPECT_FALSE(ui->privacyPanelTrans->ActiveSelf());
    ui->ShowPrivacyPolicyPanel();
    Frames(1);
    // Even when asked for directly, the dialog stays at scale 0 once the key is stored, so the
    // player never sees it.
    EXPECT_FLOAT_EQ(ui->privacyPanelTrans->LocalScale().x, 0);
}

TEST_F(PanelSettings, MusicAndSoundSwitches) {
    StartAtHome();
    Show(PANEL::SETTING);
    auto* setting = PanelComponent<SettingPanel>(PANEL::SETTING);
    int changes = 0;
    // The event is static and outlives this test's overlay. The handler refers to a local counter,
    // so it has to be removed before the test ends.
    auto token = SettingPanel::onChangeMusicSetting.Add(listener, [&] { ++changes; });
    ASSERT_EQ(audio().music, "menu_music");

    Press(setting->musicControlButton);
    EXPECT_FALSE(gm->enableMusic);
    EXPECT_TRUE(setting->offMusicSwitchIcon->ActiveSelf());
    EXPECT_FALSE(setting->onMusicSwitchIcon->ActiveSelf());
    // Music fades out over about a second, and its name is only cleared once the fade is done.
    Seconds(1.05f);
    EXPECT_EQ(audio().music, "");

    Press(setting->musicControlButton);
    EXPECT_TRUE(gm->enableMusic);
    EXPECT_EQ(audio().music, "menu_music");
    Seconds(0.5f);
    // The volume climbs evenly from silence: about half after 0.5 seconds, full after 1.1.
    EXPECT_NEAR(audio().musicVolume, 0.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(audio().musicVolume, 1);

    // Sound off: silent presses everywhere until it comes back with one click.
    Press(setting->soundControlButton);
    EXPECT_FALSE(gm->enableSound);
    EXPECT_TRUE(setting->offSoundSwitchIcon->ActiveSelf());
    // Counted after sound was switched off, so the two music presses that follow must add nothing.
    // Switching sound on again adds exactly one click.
    int sounds = int(audio().played.size());
    Press(setting->musicControlButton);
    Press(setting->musicControlButton);
    EXPECT_EQ(int(audio().played.size()), sounds);
    Press(setting->soundControlButton);
    EXPECT_TRUE(gm->enableSound);
    EXPECT_EQ(int(audio().played.size()), sounds + 1);
    EXPECT_EQ(audio().played.back().name, "click");
    // Both switches raise the same event: four presses on music and two on sound make six.
    EXPECT_EQ(changes, 6);
    SettingPanel::onChangeMusicSetting.Remove(token);

    Press(setting->backButton);
    EXPECT_TRUE(Shown(PANEL::HOME_MENU));
    EXPECT_EQ(audio().CountPlayed("back"), 1);
}

TEST_F(PanelSettings, MusicSwitchedBackOnWhileFadingStartsAgainFromSilence) {
    StartAtHome();
    Show(PANEL::SETTING);
    auto* setting = PanelComponent<SettingPanel>(PANEL::SETTING);
    Press(setting->musicControlButton);
    // The fade-out is still running when music is switched on again. If it were not cancelled, it
    // would stop the music during the 1.2 seconds that follow.
    Seconds(0.3f);
    Press(setting->musicControlButton);
    Seconds(1.2f);
    EXPECT_EQ(audio().music, "menu_music");
    EXPECT_FLOAT_EQ(audio().musicVolume, 1);
}

TEST_F(PanelSettings, SettingsShowEverySeatsKeys) {
    StartAtHome();
    Show(PANEL::SETTING);
    Object* table = ui->settingPanelTrans->FindDescendant("Controls");
    ASSERT_NE(table, nullptr);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Rows are found by the seat's name, so a seat without a row fails here before its texts
        // are read.
        Object* row = table->FindChild(SeatStyle::Of(seat).name);
        ASSERT_NE(row, nullptr) << seat;
        std::vector<std::string> texts;
        for (Label* l : row->GetComponentsInChildren<Label>()) texts.push_back(l->text);
        const SeatKeys& keys = SeatKeys::Table()[size_t(seat)];
        // Looks for the seat's button key among all labels in its row, so the labels may change
        // places without breaking the test.
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(keys.button)), texts.end()) << seat;
    }
    auto* setting = PanelComponent<SettingPanel>(PANEL::SETTING);
    EXPECT_EQ(setting->padTexts.size(), 4u);
    EXPECT_EQ(setting->padTexts[0]->text, "Or a gamepad: stick + A");
}

TEST_F(PanelSettings, ShareOpensTheSheetWithTheStorePageAndCountsIt) {
    StartAtHome();
    Show(PANEL::INFOMATION);
    auto* info = PanelComponent<InformationPanel>(PANEL::INFOMATION);
    Press(info->shareButton);
    ASSERT_EQ(device().shared.size(), 1u);
    // The text is compared in full, including the line break and the store link at its end.
    EXPECT_EQ(device().shared[0], "I have a good news for you!\nHey, Try this game now: " + options.links.storePage);
    EXPECT_EQ(GameData::isPlayerSharedGame, 1);
    EXPECT_EQ(settings().GetInt(GameData::PLAYER_SHARED_GAME_KEY), 1);

    // What the device says about it shows for a moment.
    engine.device().onNotice("Copied");
    Frames(1);
    auto* toast = ui->object().FindDescendant("Notice")->GetComponent<NoticeToast>();
    EXPECT_TRUE(toast->pill->ActiveSelf());
    EXPECT_EQ(toast->text->text, "Copied");
    // The toast stays for kSeconds, and the extra 0.3 seconds give it time to go.
    Seconds(NoticeToast::kSeconds + 0.3f);
    EXPECT_FALSE(toast->pill->ActiveSelf());

    Press(info->rateButton);
    Seconds(0.6f);
    EXPECT_TRUE(ui->rateUsPanelTrans->ActiveSelf());
}
