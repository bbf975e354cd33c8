/*
 * Plays short matches with a fake game and follows the panels that appear during and after a
 * round: pause, winners, tie, added points, champion and end of match. Buttons are pressed through
 * the overlay, then the tests look at which panel is shown, the clock's time scale, the games left
 * in the holder and the sounds played. Many checks depend on timing, since panels slide or grow in
 * and their buttons only work afterwards. Scores for the fake game have to be set before the match
 * is started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainOverlayFixture.h"
#include "panels/ChampionPanel.h"
#include "panels/DrawPanel.h"
#include "panels/EndMatchPanel.h"
#include "panels/ForceEndRoundPanel.h"
#include "panels/PauseControlPanel.h"
#include "panels/PausingPanel.h"
#include "panels/PlusScorePanel.h"
#include "panels/WinnerPanel.h"
#include "platform/overlay/Label.h"

using namespace cp;
using GM = GameMaster;

// The panels over a round and after it, in the real overlay.
class PanelRound : public MainOverlayFixture {
protected:
    void SetUp() override {
        MainOverlayFixture::SetUp();
        // The privacy dialog is closed first because it would lie over the panels under test.
        Start();
        ui->HidePrivacyPolicyPanel();
        gm->playerMode = GM::PLAYER_MODE::FOUR_PLAYER;
    }
    // Starts a flash match of one fake game and shows the pause button, as a game does.
    void PlayFakeGame() {
        gm->SetGameListToPlay({GAME_NAME::PONG});
        Seconds(1.5f);
        // Exactly one game may have been created so far, so call this once, at the start of a
        // test. Later matches are started through the replay buttons.
        ASSERT_EQ(FakeGame::created, 1);
        ui->ShowPanel(PANEL::PAUSE_CONTROL);
        ui->SetPauseControlButtonPosition(int(PauseControlPanel::POSITION::RIGHT));
        Settle();
    }
    Button* PauseButton() {
        return PanelComponent<PauseControlPanel>(PANEL::PAUSE_CONTROL)->pauseButton->GetComponent<Button>();
    }
    PausingPanel* Pausing() { return PanelComponent<PausingPanel>(PANEL::PAUSING); }
    // Runs frames until `done` holds; false when it has not after `seconds`.
    template <class F>
    bool RunUntil(F done, float seconds) {
        // Counts 60 frames to the second, so 5 seconds allow at most 300 frames. If the condition
        // already holds, no frame is run. It is asked once more for the result, so it should not
        // change anything.
        for (int i = 0; i < int(seconds * 60) && !done(); ++i) Frames(1);
        return done();
    }
    size_t GamesInHolder() { return gm->gameHolderTrans->ChildCount(); }
    // A missing object or label gives "(none)", so a failed comparison prints a readable text
    // instead of ending in a null access.
    static std::string TextIn(Object* o) {
        auto* l = o ? o->GetComponentInChildren<Label>(true) : nullptr;
        return l ? l->text : "(none)";
    }
};

TEST_F(PanelRound, PauseButtonSitsAtTheRightEdge) {
    PlayFakeGame();
    OverlayFrame f = PauseButton()->Frame();
    // Overlay positions count from the centre, so the right edge is at 960 and the top at 540. The
    // button's outer side must stay 10 units inside: one 120 wide would have its centre at x =
    // 890.
    EXPECT_NEAR(f.Centre().x + f.size.x * 0.5f, 960 - 10, 0.5f);
    EXPECT_NEAR(f.Centre().y, 0, 0.5f);
    ui->SetPauseControlButtonPosition(int(PauseControlPanel::POSITION::TOP));
    f = PauseButton()->Frame();
    EXPECT_NEAR(f.Centre().y + f.size.y * 0.5f, 540 - 10, 0.5f);
    EXPECT_GE(f.size.x, 120);
}

TEST_F(PanelRound, PauseThenResumeReplayAndHome) {
    PlayFakeGame();
    Press(PauseButton());
    EXPECT_FLOAT_EQ(scene().clock().timeScale, 0);
    EXPECT_TRUE(Shown(PANEL::PAUSING));
    EXPECT_FALSE(Shown(PANEL::PAUSE_CONTROL));
    EXPECT_FALSE(ui->backgroundPanelTrans->ActiveSelf());
    Settle();  // grows in on real time while the game is frozen

    Press(Pausing()->resumeButton);
    EXPECT_FLOAT_EQ(scene().clock().timeScale, 1);
    EXPECT_TRUE(Shown(PANEL::PAUSE_CONTROL));
    EXPECT_FALSE(Shown(PANEL::PAUSING));
    Settle();

    Press(PauseButton());
    Settle();
    Press(Pausing()->replayButton);
    EXPECT_FLOAT_EQ(scene().clock().timeScale, 1);
    Seconds(1.5f);
    // The count includes the game that was replaced. The holder must contain just one, which shows
    // that the old game was removed and not left running beside the new one.
    EXPECT_EQ(FakeGame::created, 2);  // the match starts again from its first game
    EXPECT_EQ(GamesInHolder(), 1u);

    ui->ShowPanel(PANEL::PAUSE_CONTROL);
    Settle();
    Press(PauseButton());
    Settle();
    Press(Pausing()->homeButton);
    Frames(1);
    EXPECT_EQ(GamesInHolder(), 0u);
    EXPECT_FLOAT_EQ(scene().clock().timeScale, 1);
    EXPECT_TRUE(Shown(PANEL::HOME_MENU));
    EXPECT_EQ(audio().music, "menu_music");
    // Six presses, one click each: pause, resume, pause, replay, pause, home.
    EXPECT_EQ(audio().CountPlayed("click"), 6);
}

TEST_F(PanelRound, FlashMatchEndsWithItsPanelWhoseButtonsComeLate) {
    // Red and yellow share the top score of 3, so both must be named as winners, while blue with 1
    // gets no banner.
    FakeGame::nextScores = {{PLAYER::BLUE, 1}, {PLAYER::RED, 3}, {PLAYER::YELLOW, 3}, {PLAYER::GREEN, 0}};
    PlayFakeGame();
    ASSERT_TRUE(RunUntil([&] { return Shown(PANEL::WINNER); }, FakeGame::reportAfter));
    auto* winners = PanelComponent<WinnerPanel>(PANEL::WINNER);
    EXPECT_TRUE(winners->BannerOf(PLAYER::RED)->ActiveSelf());
    EXPECT_TRUE(winners->BannerOf(PLAYER::YELLOW)->ActiveSelf());
    EXPECT_FALSE(winners->BannerOf(PLAYER::BLUE)->ActiveSelf());
    // Each banner faces its own side of the table.
    EXPECT_FLOAT_EQ(winners->BannerOf(PLAYER::RED)->Rotation(), 180);
    EXPECT_FLOAT_EQ(winners->BannerOf(PLAYER::BLUE)->Rotation(), 0);

    // The winners' banners stay up for a while before the match panel follows, so the wait is a
    // little over five seconds.
    ASSERT_TRUE(RunUntil([&] { return Shown(PANEL::END_MATCH); }, 5.1f));
    EXPECT_EQ(CountLog("EndMatchPanel => onEnable"), 1);
    auto* end = PanelComponent<EndMatchPanel>(PANEL::END_MATCH);
    EXPECT_EQ(end->resultText->text, "RED and YELLOW win!");
    // After 1.4 seconds the replay button still has no size, and by 1.8 seconds both buttons are
    // fully grown. Pressing them earlier would not work.
    Seconds(1.4f);
    EXPECT_FLOAT_EQ(end->replayButton->object().LocalScale().x, 0);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(end->replayButton->object().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(end->homeButton->object().LocalScale().x, 1);

    Press(end->replayButton);
    Seconds(1.5f);
    EXPECT_EQ(FakeGame::created, 2);
    // Allows for the second game's whole playing time and then the winners' panel. The panel found
    // earlier is used again, because a replay does not build a new one.
    ASSERT_TRUE(RunUntil([&] { return Shown(PANEL::END_MATCH); }, FakeGame::reportAfter + 5.2f));
    Seconds(1.8f);
    Press(end->homeButton);
    Frames(1);
    EXPECT_TRUE(Shown(PANEL::HOME_MENU));
    EXPECT_EQ(GamesInHolder(), 0u);
}

TEST_F(PanelRound, TieFramesSlideInFromBothEndsAndJumpBack) {
    ui->ShowPanel(PANEL::TIE);
    auto* draw = PanelComponent<DrawPanel>(PANEL::TIE);
    // Read before any frame has run, so these are the starting places, beyond the left and right
    // edges at -960 and 960.
    Vec2 bottom = draw->drawTextTrans1->LocalPosition(), top = draw->drawTextTrans2->LocalPosition();
    EXPECT_LT(bottom.x, -960);
    EXPECT_GT(top.x, 960);
    Seconds(0.55f);
    EXPECT_NEAR(draw->drawTextTrans1->LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(draw->drawTextTrans2->LocalPosition().x, 0, 1e-3);
    EXPECT_FLOAT_EQ(draw->drawTextTrans2->Rotation(), 180);
    ui->HidePanel(PANEL::TIE);
    // Hiding must put both frames back exactly, or the next tie would open with them already in
    // the middle.
    EXPECT_EQ(draw->drawTextTrans1->LocalPosition(), bottom);
    EXPECT_EQ(draw->drawTextTrans2->LocalPosition(), top);
}

TEST_F(PanelRound, PlusScoreBadgeShowsThePointsBeforeAndAfter) {
    // The total before the round is 7 and the round gives 2, so the badge shows 7 at first and 9
    // about a second later. Blue is not in the score list, so its badge stays off.
    gm->tournamentScores[PLAYER::RED] = 7;
    ui->ShowScores({{PLAYER::RED, 2}}, nullptr);
    auto* ps = PanelComponent<PlusScorePanel>(PANEL::PLUS_SCORE);
    Frames(1);
    EXPECT_EQ(TextIn(ps->redScoreText.Get()), "7");
    EXPECT_FALSE(ps->blueScoreText->ActiveSelf());
    Seconds(1.05f);
    EXPECT_EQ(TextIn(ps->redScoreText.Get()), "9");
    EXPECT_EQ(TextIn(ps->plusScoreText.Get()), "+2");
    // Across the table: the red badge and its plus label read upside down from the blue side.
    EXPECT_FLOAT_EQ(ps->redScoreText->Rotation(), 180);
    EXPECT_FLOAT_EQ(ps->plusScoreText->Rotation(), 180);
}

TEST_F(PanelRound, ChampionHomeCannotBePressedBeforeItHasGrownIn) {
    ui->HideAllPanel();
    ui->ShowTrophys({{PLAYER::BLUE, GM::TOURNAMENT_RANKING::FIRST}, {PLAYER::GREEN, GM::TOURNAMENT_RANKING::SECOND}});
    auto* champion = PanelComponent<ChampionPanel>(PANEL::CHAMPION);
    Button* home = champion->homeButton->GetComponent<Button>();
    Seconds(0.4f + 2.6f);  // half grown
    // A tap on the half-grown button must do nothing. The single click counted at the end belongs
    // to the later press, so the early tap made no sound either.
    Tap(home->Frame().Centre());
    EXPECT_TRUE(Shown(PANEL::CHAMPION));
    EXPECT_FALSE(Shown(PANEL::HOME_MENU));
    Seconds(0.6f);
    Press(home);
    EXPECT_TRUE(Shown(PANEL::HOME_MENU));
    EXPECT_EQ(audio().CountPlayed("click"), 1);
}

TEST_F(PanelRound, ForceEndRoundButtonGrowsInAndEndsTheRound) {
    int forced = 0;
    gm->onForceEndRound.Add(listener, [&] { ++forced; });
    ui->ShowPanel(PANEL::FORCE_END_ROUND);
    auto* force = PanelComponent<ForceEndRoundPanel>(PANEL::FORCE_END_ROUND);
    // Halfway through its growth the scale is only checked to lie between 0.3 and 0.7, which
    // leaves room for the shape of the curve. By 0.55 seconds the button can be pressed.
    Seconds(0.25f);
    float half = force->forceEndRoundButton->object().LocalScale().x;
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    Seconds(0.3f);
    Press(force->forceEndRoundButton);
    EXPECT_EQ(forced, 1);
    EXPECT_FALSE(Shown(PANEL::FORCE_END_ROUND));
}
