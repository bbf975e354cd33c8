/*
 * Checks the game's panels through the UI master: which are shown, what they display and when
 * their timed steps happen. Tests call the UI master or a panel, let time pass with Seconds, then
 * read back panel objects, recorded sounds and log lines. Times are sampled shortly before and
 * after an expected moment, because a step lands on a frame and not on an exact instant. The last
 * two tests cover the transition curtain and the callback it holds while closing.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "panels/PauseControlPanel.h"
#include "platform/overlay/RectTransform.h"

using namespace cp;
using PANEL = UIMaster::PANEL;

class UIMasterTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Frames(1);
    }
    // Turns each index into a PANEL, so it relies on the enum running from 0 to kPanelCount - 1
    // without gaps.
    int PanelsOn() const {
        int n = 0;
        for (int i = 0; i < UIMaster::kPanelCount; ++i) n += Shown(PANEL(i)) ? 1 : 0;
        return n;
    }
};

TEST_F(UIMasterTest, ShowPanelSwitchesOneOnWithItsBackdrop) {
    for (int i = 0; i < UIMaster::kPanelCount; ++i) {
        PANEL p = PANEL(i);
        ui->ShowPanel(p);
        // These two have no panel of their own to switch on, yet asking for them still switches
        // the others off, hence the count of 0. Nothing is hidden between rounds, so ShowPanel
        // itself must clear the previous panel.
        bool ownPanel = p != PANEL::RATE_US && p != PANEL::PRIVACY;
        EXPECT_EQ(PanelsOn(), ownPanel ? 1 : 0) << i;
        if (ownPanel) {
            EXPECT_TRUE(Shown(p)) << i;
        }
        EXPECT_EQ(ui->backgroundPanelTrans->ActiveSelf(), UIMaster::HasBackdrop(p)) << i;
    }
    ui->ShowPanel(PANEL::WINNER);
    ui->HidePanel(PANEL::WINNER);
    EXPECT_FALSE(ui->backgroundPanelTrans->ActiveSelf());
    EXPECT_EQ(PanelsOn(), 0);
}

TEST_F(UIMasterTest, HomeMenuKeepsPlayingMusicUnchanged) {
    ASSERT_EQ(audio().music, "menu_music");
    Seconds(2);
    // Sampled after 2 s and again half a second after the menu is shown; starting the track over
    // with a new fade would show as a difference.
    float volume = audio().musicVolume;
    ui->ShowPanel(PANEL::HOME_MENU);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(audio().musicVolume, volume);
}

TEST_F(UIMasterTest, PlusScoreSequenceTakesThreeSecondsPerSeat) {
    // Seats that gain nothing take their three seconds too: four seats make 12 s and two make 6 s,
    // whatever the points are.
    struct Case {
        PlayerScoreList plus;
        float seconds;
    } cases[] = {{{{PLAYER::BLUE, 2}, {PLAYER::RED, 0}, {PLAYER::YELLOW, 0}, {PLAYER::GREEN, 2}}, 12},
                 {{{PLAYER::BLUE, 0}, {PLAYER::RED, 2}}, 6}};
    bool done[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop moves on, while done is captured by
        // reference so the result can be read here.
        ui->ShowScores(cases[i].plus, [&done, i] { done[i] = true; });
        Seconds(cases[i].seconds - 0.1f);
        EXPECT_FALSE(done[i]);
        Seconds(0.2f);  // each wait ends on the first frame past it
        EXPECT_TRUE(done[i]);
    }
}

TEST_F(UIMasterTest, PlusScoreShowsPointsBeforeAndAfterAndTurnsForSeatsAcross) {
    gm->tournamentScores[PLAYER::RED] = 7;
    auto* ps = ui->plusScorePanelTrans->GetComponent<PlusScorePanel>();
    ui->ShowScores({{PLAYER::RED, 2}}, nullptr);
    // The old total comes first and the new one, 7 + 2 = 9, after about a second. Index 1 is the
    // red seat, whose text is turned by 180 degrees to face its player.
    EXPECT_EQ(ps->shownScore[1], 7);
    Seconds(1.05f);
    EXPECT_EQ(ps->shownScore[1], 9);
    EXPECT_EQ(ps->plusText, "+2");
    EXPECT_FLOAT_EQ(ps->plusScoreText->LocalRotation(), 180);
    EXPECT_EQ(audio().CountPlayed("collect"), 1);
}

TEST_F(UIMasterTest, ChampionShowsMedalsAfterTheirDelays) {
    using R = GameMaster::TOURNAMENT_RANKING;
    // Two seats share first place and both must get gold. Green is not in the list, so its trophy
    // stays off, and the horn sounds once for each of the three listed.
    ui->ShowTrophys({{PLAYER::BLUE, R::FIRST}, {PLAYER::RED, R::FIRST}, {PLAYER::YELLOW, R::FOURTH}});
    auto* champion = ui->championPanelTrans->GetComponent<ChampionPanel>();
    Seconds(0.45f);
    EXPECT_FALSE(champion->TrophyOf(PLAYER::BLUE)->FindChild("Gold")->ActiveSelf());
    Seconds(0.25f);
    EXPECT_TRUE(champion->TrophyOf(PLAYER::BLUE)->FindChild("Gold")->ActiveSelf());
    EXPECT_TRUE(champion->TrophyOf(PLAYER::RED)->FindChild("Gold")->ActiveSelf());
    EXPECT_TRUE(champion->TrophyOf(PLAYER::YELLOW)->FindChild("Lollipop")->ActiveSelf());
    EXPECT_FALSE(champion->TrophyOf(PLAYER::GREEN)->ActiveSelf());
    EXPECT_EQ(audio().CountPlayed("horn"), 3);
    EXPECT_EQ(CountLog(" UIMaster => ShowTrophys() => item =  [RED, FIRST]"), 1);
    EXPECT_EQ(CountLog("ShowMedal(GameMaster.TOURNAMENT_RANKING rank) => FOURTH"), 1);
}

TEST_F(UIMasterTest, ChampionHomeButtonGrowsInAfterTwoSeconds) {
    ui->ShowTrophys({{PLAYER::BLUE, GameMaster::TOURNAMENT_RANKING::FIRST}});
    Object* home = ui->championPanelTrans->GetComponent<ChampionPanel>()->homeButton.Get();
    // At 2.9 s the button must be in the middle of growing, and at 3.5 s it must have reached full
    // size.
    Seconds(0.4f + 2.5f);
    EXPECT_GT(home->LocalScale().x, 0);
    EXPECT_LT(home->LocalScale().x, 1);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(home->LocalScale().x, 1);
}

TEST_F(UIMasterTest, OnlyTheWinnersBannersShowAndPulse) {
    auto* wp = ui->winnerPanelTrans->GetComponent<WinnerPanel>();
    ui->ShowWinners({PLAYER::BLUE, PLAYER::GREEN});
    // The second call has to take down the banners of the first, or four would show at once.
    ui->ShowWinners({PLAYER::RED, PLAYER::YELLOW});
    EXPECT_FALSE(wp->BannerOf(PLAYER::BLUE)->ActiveSelf());
    EXPECT_FALSE(wp->BannerOf(PLAYER::GREEN)->ActiveSelf());
    Seconds(0.3f);
    // A pulse goes up to 2 in 0.3 s and is back at 1 after 0.6 s.
    EXPECT_NEAR(wp->BannerOf(PLAYER::RED)->LocalScale().x, 2, 1e-3);
    Seconds(0.3f);
    EXPECT_NEAR(wp->BannerOf(PLAYER::YELLOW)->LocalScale().x, 1, 1e-3);
}

TEST_F(UIMasterTest, PauseButtonPositionIgnoresUnknownValues) {
    auto* pc = ui->pauseControlPanelTrans->GetComponent<PauseControlPanel>();
    auto* rt = pc->pauseButton->GetComponent<RectTransform>();
    ui->SetPauseControlButtonPosition(int(PauseControlPanel::POSITION::TOP));
    EXPECT_EQ(rt->anchorMin, Vec2(0.5f, 1));
    EXPECT_EQ(pc->pauseButton->LocalPosition(), Vec2(0, -10));
    // 2 matches no position, so the stored position and the button must both stay as TOP left
    // them.
    ui->SetPauseControlButtonPosition(2);
    EXPECT_EQ(pc->position, PauseControlPanel::POSITION::TOP);
    EXPECT_EQ(pc->pauseButton->LocalPosition(), Vec2(0, -10));
    ui->SetPauseControlButtonPosition(int(PauseControlPanel::POSITION::RIGHT));
    EXPECT_EQ(rt->anchorMin, Vec2(1, 0.5f));
    EXPECT_EQ(pc->pauseButton->LocalPosition(), Vec2(-10, 0));
}

// The curtain's caller went while it closed (a loader whose scene was replaced).
TEST_F(UIMasterTest, CurtainCallbackOfAnOwnerGoneIsDropped) {
    auto* tp = TransitionPanel::Instance;
    ASSERT_NE(tp, nullptr);
    Component* caller = scene().CreateObject("Caller")->AddComponent<Component>();
    int called = 0;
    tp->FadeIn(*caller, [&] { ++called; }, 0.5f);
    // The caller goes right after asking, so the callback must be dropped; the curtain itself
    // still closes and keeps blocking, as nobody calls FadeOut.
    caller->object().Destroy();
    Seconds(2);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(tp->IsBlocking());
}

TEST_F(UIMasterTest, CurtainCallbackWaitsGameTimeAndFreezesWhilePaused) {
    auto* tp = TransitionPanel::Instance;
    ASSERT_NE(tp, nullptr);
    int called = 0;
    tp->FadeIn(listener, [&] { ++called; }, 1);
    EXPECT_TRUE(tp->IsBlocking());
    Seconds(0.5f);
    // Half of the 1 s wait is over here. The 3 s of pause must not count, so 0.45 s after resuming
    // the wait stands at 0.95 s, and another 0.1 s takes it past the end.
    gm->PauseGames();
    Seconds(3);
    gm->ResumeGames();
    Seconds(0.45f);
    EXPECT_EQ(called, 0);
    Seconds(0.1f);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(tp->Openness(), 0, 1e-6);
    tp->FadeOut(0.5f);
    // Input is let through as soon as opening starts, not when the curtain is fully open.
    EXPECT_FALSE(tp->IsBlocking());
    Seconds(0.6f);
    EXPECT_NEAR(tp->Openness(), 1, 1e-6);
    EXPECT_NEAR(tp->rightImage->LocalPosition().x, TransitionPanel::kOpenOffset, 1e-3);
    Seconds(2);
    // Opening must not fire the callback of the earlier closing again.
    EXPECT_EQ(called, 1);
}
