#include <gtest/gtest.h>

#include "MainOverlayFixture.h"
#include "panels/TransitionPanel.h"

using namespace cp;

// Escape in the real overlay: it does what a control on screen would, and nothing where none is.
class EscapeKeyTest : public MainOverlayFixture {
protected:
    void SetUp() override {
        MainOverlayFixture::SetUp();
        Start();
        ui->HidePrivacyPolicyPanel();
        gm->gameMode = GameMaster::GAME_MODE::FLASH;
        gm->playerMode = GameMaster::PLAYER_MODE::FOUR_PLAYER;
        Frames(1);
    }
    // A tap shorter than a frame: down and up are both handled in the next one.
    void Escape() {
        for (auto type : {InputEvent::Type::KEY_DOWN, InputEvent::Type::KEY_UP}) {
            InputEvent e;
            e.type = type;
            e.key = "Escape";
            input().Inject(e);
        }
        Frames(1);
    }
    void PlayFakeGame() {
        gm->SetGameListToPlay({GAME_NAME::PONG});
        Seconds(1.5f);
        ASSERT_EQ(FakeGame::created, 1);
        ui->ShowPanel(PANEL::PAUSE_CONTROL);
        Settle();
    }
};

TEST_F(EscapeKeyTest, PausesAndResumesARunningGame) {
    PlayFakeGame();
    Escape();
    EXPECT_TRUE(Shown(PANEL::PAUSING));
    EXPECT_EQ(scene().clock().timeScale, 0);
    Escape();
    EXPECT_TRUE(Shown(PANEL::PAUSE_CONTROL));
    EXPECT_FALSE(Shown(PANEL::PAUSING));
    EXPECT_EQ(scene().clock().timeScale, 1);
}

TEST_F(EscapeKeyTest, PressesTheBackOfTheMenuShown) {
    for (PANEL menu : {PANEL::SETTING, PANEL::INFOMATION, PANEL::PLAYER_MODE}) {
        ui->ShowPanel(menu);
        Settle();
        Escape();
        Settle();
        EXPECT_FALSE(Shown(menu)) << int(menu);
        EXPECT_TRUE(Shown(PANEL::HOME_MENU)) << int(menu);
    }
    // The home menu has no Back: Escape leaves it as it is.
    Escape();
    EXPECT_TRUE(Shown(PANEL::HOME_MENU));
}

TEST_F(EscapeKeyTest, DoesNothingBetweenGamesOrBehindTheCurtain) {
    // Each fake game reports at 10 s; then the plus scores, the curtain and the next game
    // follow on their own, with no pause button up, as between real games.
    gm->gameMode = GameMaster::GAME_MODE::TOURNAMENT;
    gm->SetGameListToPlay({GAME_NAME::PONG, GAME_NAME::HOCKEY_4});
    int presses = 0;
    bool homeSeen = false;
    for (int i = 0; i < 60 * 60 && !Shown(PANEL::CHAMPION); ++i) {
        if (i % 20 == 0 && !Shown(PANEL::PAUSE_CONTROL)) {
            Escape();
            presses += gm->activeGameTrans ? 0 : 1;
        }
        Frames(1);
        homeSeen = homeSeen || Shown(PANEL::HOME_MENU);
    }
    EXPECT_GT(presses, 0) << "never pressed between the games";
    EXPECT_TRUE(Shown(PANEL::CHAMPION));
    EXPECT_FALSE(homeSeen);
    EXPECT_EQ(FakeGame::created, 2);

    ui->ShowPanel(PANEL::SETTING);
    Settle();
    TransitionPanel::Instance->Block();
    Escape();
    EXPECT_TRUE(Shown(PANEL::SETTING));
}
