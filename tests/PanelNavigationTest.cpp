/*
 * Walks the set-up menus from the home menu to a started game, and checks where each choice leads
 * and what it leaves in GameMaster, the UI, the settings and the sound log. Most tests begin with
 * StartAtHome, press buttons through the panels' handles and let the animations settle between
 * steps. Others set the mode directly and call ShowPanel to reach a panel without the whole walk.
 * Sounds are counted over the whole run, so later checks compare against a count taken just
 * before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainOverlayFixture.h"
#include "panels/TransitionPanel.h"
#include "match/GameData.h"
#include "panels/AIConfigPanel.h"
#include "panels/GameSelectionPanel.h"
#include "panels/HomeMenuPanel.h"
#include "panels/PlayerModePanel.h"
#include "panels/SingleGamesPanel.h"
#include "panels/TotalGameTournamentPanel.h"
#include "panels/TrophySelectionPanel.h"
#include "platform/overlay/Label.h"

using namespace cp;
using GM = GameMaster;

// The set-up menus, driven by fingers on their real buttons.
class PanelNavigation : public MainOverlayFixture {
protected:
    // Clears the privacy policy panel out of the way so that the home menu can be used. Changes to
    // `options` that affect how the menus are built must come before this call.
    void StartAtHome() {
        Start();
        ui->HidePrivacyPolicyPanel();
        Settle();
    }
    // Looks the panel up on each call, so a test can reach the new home menu after Restart without
    // holding on to a pointer from the old one.
    HomeMenuPanel* Home() { return PanelComponent<HomeMenuPanel>(PANEL::HOME_MENU); }
    PlayerModePanel* Mode() { return PanelComponent<PlayerModePanel>(PANEL::PLAYER_MODE); }
    AIConfigPanel* Bots() { return PanelComponent<AIConfigPanel>(PANEL::AI_CONFIG); }
    GameSelectionPanel* Selection() { return PanelComponent<GameSelectionPanel>(PANEL::GAME_SELECTION); }
    // Finds the button by the game's name text inside the selection panel. The result is null when
    // that game is not offered, which the tournament test uses to show that a game is missing.
    Button* GameButton(GAME_NAME g) {
        Object* o = ui->gameSelectionPanelTrans->FindDescendant(GameNameText(g));
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // Settling lets panel moves and button animations finish before the next press. Tests use
    // plain Press where they check what happens at once or need to control the time themselves.
    template <class T>
    void PressAndSettle(const Handle<T>& b) {
        Press(b);
        Settle();
    }
    // Takes the raw pointers that GameButton returns, which the Handle overload cannot deduce.
    void PressAndSettle(Control* c) {
        Press(c);
        Settle();
    }
    // An empty handle gives "(none)", so a missing label fails the comparison with a readable text
    // instead of being dereferenced.
    std::string LabelText(const Handle<Label>& l) { return l ? l->text : "(none)"; }
};

TEST_F(PanelNavigation, FlashOnePlayerThroughTheBotsToAGame) {
    StartAtHome();
    PressAndSettle(Home()->flashPlayButton);
    EXPECT_EQ(gm->gameMode, GM::GAME_MODE::FLASH);
    ASSERT_TRUE(Shown(PANEL::PLAYER_MODE));

    PressAndSettle(Mode()->onePlayerButton);
    ASSERT_TRUE(Shown(PANEL::AI_CONFIG));
    AIConfigPanel* bots = Bots();
    EXPECT_EQ(bots->totalBOTs, 3);
    EXPECT_EQ(LabelText(bots->totalBotsText), "3 Bots");
    // The count goes 3, 2, 1 and then stays at 1: the third press meets the lower bound.
    for (int i = 0; i < 3; ++i) PressAndSettle(bots->decreaseTotalBotsButton);
    EXPECT_EQ(bots->totalBOTs, 1);  // one bot at least with one player
    EXPECT_EQ(LabelText(bots->totalBotsText), "1 Bot");

    PressAndSettle(bots->nextButton);
    // The count has to travel from the panel to GameMaster by the time Next has done its work,
    // because the match is set up from there.
    EXPECT_EQ(gm->totalBOTs, 1);
    EXPECT_EQ(ui->totalGameWillPlay, 1);
    ASSERT_TRUE(Shown(PANEL::GAME_SELECTION));
    EXPECT_EQ(LabelText(Selection()->titleText), "Pick a game");

    Press(GameButton(GAME_NAME::PONG));
    Seconds(0.6f);  // the play button grows in
    PressAndSettle(Selection()->playGamesButton);
    EXPECT_EQ(gm->selectedGameList, std::vector<GAME_NAME>{GAME_NAME::PONG});
    // Play must close the whole menu, so the loop goes through the full panel range rather than
    // just the panels visited.
    for (int i = 0; i < UIMaster::kPanelCount; ++i) EXPECT_FALSE(Shown(PANEL(i))) << i;
    Seconds(1.5f);
    EXPECT_EQ(FakeGame::created, 1);
    // The count includes the third minus press, which clicks although it changes nothing.
    EXPECT_EQ(audio().CountPlayed("click"), 8);  // flash, one player, three minus, next, the game, play
}

TEST_F(PanelNavigation, TournamentOnePlayerGoesStraightToTheCups) {
    StartAtHome();
    // Set before the cup panel is shown, so that the grid has an earned cup to display when it
    // opens.
    gm->receivedTrophyList_OnePlayerMode = {GM::TROPHY::EASY_3};
    PressAndSettle(Home()->tournamentButton);
    EXPECT_EQ(gm->gameMode, GM::GAME_MODE::TOURNAMENT);
    PressAndSettle(Mode()->onePlayerButton);
    ASSERT_TRUE(Shown(PANEL::TROPHY_SELECTION));
    EXPECT_FALSE(Shown(PANEL::AI_CONFIG));

    auto* cups = PanelComponent<TrophySelectionPanel>(PANEL::TROPHY_SELECTION);
    // A cup has two objects, one for earned and one for not yet earned, and exactly one of the
    // pair should be active. EASY_3 is in the list and MEDIUM_5 is not, so the two pairs come out
    // opposite.
    EXPECT_TRUE(cups->trophy3EasyGames->ActiveSelf());
    EXPECT_FALSE(cups->hiddenTrophy3EasyGames->ActiveSelf());
    EXPECT_FALSE(cups->trophy5MediumGames->ActiveSelf());
    EXPECT_TRUE(cups->hiddenTrophy5MediumGames->ActiveSelf());

    int clicks = audio().CountPlayed("click");
    Press(cups->mediumCup5Button);
    EXPECT_EQ(gm->selectedTrophy, GM::TROPHY::MEDIUM_5);
    EXPECT_EQ(gm->difficultyLevel, GM::DIFFICULTY_LEVEL::MEDIUM);
    // The cup alone decides the level and the number of games; the player never visits the game
    // selection here.
    EXPECT_EQ(gm->selectedGameList.size(), 5u);
    EXPECT_EQ(audio().CountPlayed("click"), clicks + 1);  // the trophy start clicks, the cup does not again
    Seconds(1.5f);
    // Five games are listed, but just one is created at the start.
    EXPECT_EQ(FakeGame::created, 1);
}

TEST_F(PanelNavigation, PlayerModeLeadsOnByModeAndMatchKind) {
    using M = GM::PLAYER_MODE;
    using G = GM::GAME_MODE;
    // One player in a tournament goes to the cups. Otherwise the bot panel comes next while seats
    // are free, and four people or two pairs skip it for the game selection or the tournament
    // length.
    struct Case {
        G kind;
        M mode;
        PANEL next;
    } cases[] = {
        {G::FLASH, M::ONE_PLAYER, PANEL::AI_CONFIG},          {G::TOURNAMENT, M::ONE_PLAYER, PANEL::TROPHY_SELECTION},
        {G::FLASH, M::TWO_PLAYER, PANEL::AI_CONFIG},          {G::TOURNAMENT, M::THREE_PLAYER, PANEL::AI_CONFIG},
        {G::FLASH, M::FOUR_PLAYER, PANEL::GAME_SELECTION},    {G::TOURNAMENT, M::FOUR_PLAYER, PANEL::TOTAL_GAME_TOURNAMENT},
        {G::FLASH, M::TWO_VS_TWO, PANEL::GAME_SELECTION},     {G::TOURNAMENT, M::TWO_VS_TWO, PANEL::TOTAL_GAME_TOURNAMENT},
    };
    StartAtHome();
    for (const Case& c : cases) {
        // Seven is a marker that no step here would set, so finding 1 afterwards proves that the
        // way to the game selection wrote it.
        ui->totalGameWillPlay = 7;
        gm->gameMode = c.kind;
        ui->ShowPanel(PANEL::PLAYER_MODE);
        Settle();
        // Calls the choice directly; the buttons are not what this table tests.
        Mode()->Choose(c.mode);
        EXPECT_EQ(gm->playerMode, c.mode);
        EXPECT_TRUE(Shown(c.next)) << int(c.kind) << " " << int(c.mode);
        if (c.next == PANEL::GAME_SELECTION) {
            EXPECT_EQ(ui->totalGameWillPlay, 1);
        }
    }
    ui->ShowPanel(PANEL::PLAYER_MODE);
    Settle();
    Press(Mode()->backButton);
    EXPECT_TRUE(Shown(PANEL::HOME_MENU));
    // Counted from the start of the test, so this also shows that none of the choices above played
    // "back".
    EXPECT_EQ(audio().CountPlayed("back"), 1);
}

TEST_F(PanelNavigation, BotPanelBoundsLabelsAndLevels) {
    using M = GM::PLAYER_MODE;
    // Bots fill the seats that people leave free out of four: two players allow up to 2. Only one
    // player alone needs at least 1. The panel opens at the maximum. TWO_VS_TWO must stay after
    // FOUR_PLAYER, since it shows the bounds left by the case before it.
    struct Case {
        M mode;
        int min, max;
        const char* start;
    } cases[] = {{M::ONE_PLAYER, 1, 3, "3 Bots"},
                 {M::TWO_PLAYER, 0, 2, "2 Bots"},
                 {M::THREE_PLAYER, 0, 1, "1 Bot"},
                 {M::FOUR_PLAYER, 0, 0, "0 Bots"},
                 {M::TWO_VS_TWO, 0, 0, "0 Bots"}};  // keeps the last bounds
    StartAtHome();
    for (const Case& c : cases) {
        gm->playerMode = c.mode;
        ui->ShowPanel(PANEL::AI_CONFIG);
        Settle();
        AIConfigPanel* bots = Bots();
        EXPECT_EQ(bots->minTotalBOTs, c.min) << c.start;
        EXPECT_EQ(bots->maxTotalBOTs, c.max) << c.start;
        EXPECT_EQ(LabelText(bots->totalBotsText), c.start);
        // Without bots there is no level to choose, so the level row is hidden.
        EXPECT_EQ(bots->botsLevelTrans->ActiveSelf(), c.max != 0) << c.start;
    }
    gm->playerMode = M::TWO_PLAYER;
    ui->ShowPanel(PANEL::AI_CONFIG);
    Settle();
    AIConfigPanel* bots = Bots();
    PressAndSettle(bots->decreaseTotalBotsButton);
    PressAndSettle(bots->decreaseTotalBotsButton);
    EXPECT_EQ(LabelText(bots->totalBotsText), "0 Bots");
    // The row follows the current count, not the maximum: two bots are still allowed here, but
    // none are chosen.
    EXPECT_FALSE(bots->botsLevelTrans->ActiveSelf());
    // Back to one bot, so that the level row and its buttons are there for the presses below.
    PressAndSettle(bots->increaseTotalBotsButton);

    // Level: EASY does not go lower, HARD not higher, and each press still clicks and pulses.
    gm->difficultyLevel = GM::DIFFICULTY_LEVEL::EASY;
    int clicks = audio().CountPlayed("click");
    Press(bots->decreaseBotsLevelButton);
    EXPECT_EQ(gm->difficultyLevel, GM::DIFFICULTY_LEVEL::EASY);
    Seconds(0.1f);
    // Looks a tenth of a second into the pulse, while the button is still larger than its normal
    // size. After Settle the pulse would be over and there would be nothing to see.
    EXPECT_GT(bots->decreaseBotsLevelButton->object().LocalScale().x, 1.0f);
    Settle();
    // HARD appears twice on purpose: the third press tries to go past the top level and must leave
    // both the value and the text alone.
    const std::pair<GM::DIFFICULTY_LEVEL, const char*> steps[] = {
        {GM::DIFFICULTY_LEVEL::MEDIUM, "MEDIUM"}, {GM::DIFFICULTY_LEVEL::HARD, "HARD"}, {GM::DIFFICULTY_LEVEL::HARD, "HARD"}};
    for (auto [level, text] : steps) {
        PressAndSettle(bots->increaseBotsLevelButton);
        EXPECT_EQ(gm->difficultyLevel, level);
        EXPECT_EQ(LabelText(bots->botsLevelText), text);
    }
    EXPECT_EQ(bots->botsLevelText->style.color, AIConfigPanel::LevelColor(GM::DIFFICULTY_LEVEL::HARD));
    // One press down and three up make 4, counting the two that changed nothing.
    EXPECT_EQ(audio().CountPlayed("click"), clicks + 4);

    // Back goes to the player modes without a sound.
    int backs = audio().CountPlayed("back");
    Press(bots->backButton);
    EXPECT_TRUE(Shown(PANEL::PLAYER_MODE));
    EXPECT_EQ(audio().CountPlayed("back"), backs);
}

TEST_F(PanelNavigation, TournamentOfFiveTakesFivePicksOnlyOfGamesThatExist) {
    StartAtHome();
    gm->gameMode = GM::GAME_MODE::TOURNAMENT;
    gm->playerMode = GM::PLAYER_MODE::THREE_PLAYER;
    ui->ShowPanel(PANEL::AI_CONFIG);
    Settle();
    PressAndSettle(Bots()->nextButton);
    ASSERT_TRUE(Shown(PANEL::TOTAL_GAME_TOURNAMENT));
    PressAndSettle(PanelComponent<TotalGameTournamentPanel>(PANEL::TOTAL_GAME_TOURNAMENT)->fiveGamesButton);
    ASSERT_TRUE(Shown(PANEL::GAME_SELECTION));
    GameSelectionPanel* selection = Selection();

    std::vector<GAME_NAME> offered;
    for (auto& b : selection->activedGameButtonList) offered.push_back(b->GetGameName());
    // The size check and the loop below work together: as many buttons as games, and a button for
    // each game in the list.
    EXPECT_EQ(offered.size(), games.size());
    for (GAME_NAME g : games) EXPECT_NE(GameButton(g), nullptr) << GameNameText(g);
    EXPECT_EQ(GameButton(GAME_NAME::CAT_JUMP), nullptr);

    // Two picks, then clear: the numbers go and play and clear shrink away.
    PressAndSettle(GameButton(GAME_NAME::SOCCER));
    PressAndSettle(GameButton(GAME_NAME::PONG));
    // This pointer is used again after the clear, so clearing must relabel the existing button
    // rather than build a new one.
    auto* soccer = GameButton(GAME_NAME::SOCCER)->GetComponent<GameSelectButton>();
    EXPECT_EQ(LabelText(soccer->countingText), "1");
    EXPECT_EQ(LabelText(selection->countText), "2 / 5");
    PressAndSettle(selection->clearButton);
    EXPECT_EQ(LabelText(soccer->countingText), "");
    EXPECT_TRUE(selection->selectedGameList.empty());
    // The clear button is checked by its scale: it shrinks to nothing when the picks are gone.
    EXPECT_FLOAT_EQ(selection->clearButton->object().LocalScale().x, 0);

    int backs = audio().CountPlayed("back");
    // The same game may be picked repeatedly, and its button lists the positions it holds. The
    // first five presses fill the tournament and the sixth is refused with the "back" sound,
    // leaving the label at "1,2,3,4,5".
    for (int i = 0; i < 6; ++i) PressAndSettle(GameButton(GAME_NAME::PONG));
    EXPECT_EQ(audio().CountPlayed("back"), backs + 1);  // the sixth is one too many
    EXPECT_EQ(LabelText(GameButton(GAME_NAME::PONG)->GetComponent<GameSelectButton>()->countingText), "1,2,3,4,5");
    // Gives the play button time to grow in again after the clear shrank it.
    Seconds(0.3f);
    PressAndSettle(selection->playGamesButton);
    EXPECT_EQ(gm->selectedGameList, std::vector<GAME_NAME>(5, GAME_NAME::PONG));

    // Shown again: nothing picked, nothing numbered.
    ui->ShowPanel(PANEL::GAME_SELECTION);
    Settle();
    EXPECT_TRUE(Selection()->selectedGameList.empty());
    EXPECT_EQ(LabelText(GameButton(GAME_NAME::PONG)->GetComponent<GameSelectButton>()->countingText), "");
    // `selection` was taken before the panel closed and is still used here, so showing the panel
    // again must reset the same object rather than replace it.
    EXPECT_FALSE(selection->playGamesButton->object().ActiveSelf());
}

TEST_F(PanelNavigation, SixQuickPressesOnTheHiddenPatchOpenMaintenance) {
    StartAtHome();
    HomeMenuPanel* home = Home();
    // Taken before the first press, so the later comparison covers the hidden presses as well as
    // both presses on delete.
    int sounds = int(audio().played.size());
    for (int i = 0; i < 5; ++i) Press(home->hiddenButton);
    EXPECT_FALSE(home->secretSettingPanelTrans->ActiveSelf());
    Seconds(5.1f);  // the window closes
    // If the five earlier presses still counted, this one would be the sixth and open the panel.
    // It must instead be the first of a new series, which the five presses after it complete.
    Press(home->hiddenButton);
    EXPECT_FALSE(home->secretSettingPanelTrans->ActiveSelf());
    for (int i = 0; i < 5; ++i) Press(home->hiddenButton);
    EXPECT_TRUE(home->secretSettingPanelTrans->ActiveSelf());
    // The count returns to zero on opening, so that the next opening again needs six presses.
    EXPECT_EQ(home->clickCountOnHideButton, 0);
    Settle();

    // Puts something in the settings and something in GameMaster's memory, because deleting has to
    // clear both.
    settings().SetInt("OPENNED_PROMOTION", 1);
    gm->receivedTrophyList_OnePlayerMode = {GM::TROPHY::HARD_7};
    // The first press only asks; the second deletes and says so.
    Press(home->deleteAllSavedDataButton);
    EXPECT_TRUE(settings().HasKey("OPENNED_PROMOTION"));
    EXPECT_NE(LabelText(home->deleteNoteText).find("Press again"), std::string::npos);
    Press(home->deleteAllSavedDataButton);
    EXPECT_FALSE(settings().HasKey("OPENNED_PROMOTION"));
    EXPECT_TRUE(gm->receivedTrophyList_OnePlayerMode.empty());
    EXPECT_EQ(LabelText(home->deleteNoteText), "All data deleted.");
    // Deleting leaves the panel open, so that the note can be read.
    EXPECT_TRUE(home->secretSettingPanelTrans->ActiveSelf());
    EXPECT_EQ(int(audio().played.size()), sounds);  // all of it silent
    Press(home->closeSecretSettingPanelButton);

    // The presses follow the close with no wait between, which checks that a full series can open
    // the panel again right after it was closed.
    for (int i = 0; i < 6; ++i) Press(home->hiddenButton);
    Settle();
    Press(home->closeSecretSettingPanelButton);
    EXPECT_FALSE(home->secretSettingPanelTrans->ActiveSelf());
}

TEST_F(PanelNavigation, PromotionShowsUntilItsDownloadIsUsedOnce) {
    StartAtHome();
    HomeMenuPanel* home = Home();
    // The promotion does not come up with the menu but after a delay of its own.
    EXPECT_FALSE(home->promotePanelTrans->ActiveSelf());
    Seconds(2.2f);
    EXPECT_TRUE(home->promotePanelTrans->ActiveSelf());
    // Lets the panel finish appearing before its button is pressed.
    Seconds(0.5f);
    int sounds = int(audio().played.size());
    Press(home->downloadNowButton);
    EXPECT_EQ(device().openedUrls, std::vector<std::string>{options.links.promotedGame});
    // The stored flag is what keeps the promotion away after the restart below.
    EXPECT_EQ(settings().GetInt(HomeMenuPanel::OPENNED_PROMOTION), 1);
    EXPECT_EQ(int(audio().played.size()), sounds);
    Seconds(0.5f);
    EXPECT_FALSE(home->promotePanelTrans->ActiveSelf());

    Restart();
    ui->HidePrivacyPolicyPanel();
    // Longer than the 2.2 seconds after which the promotion appeared the first time, so its
    // absence means it was held back and is not merely late. Home() is asked again because `home`
    // belongs to the menu before the restart.
    Seconds(3);
    EXPECT_FALSE(Home()->promotePanelTrans->ActiveSelf());
}

TEST_F(PanelNavigation, MakersPagesOpenAndEmptyAddressesHideTheirButtons) {
    // Must come before StartAtHome, since the menus decide while being built whether an address
    // gets a button.
    options.links.socialPage.clear();
    options.links.termsOfService.clear();
    StartAtHome();
    HomeMenuPanel* home = Home();
    // An empty address leaves no button at all: the handle is empty and no object of that name
    // exists, rather than a button that is hidden or does nothing.
    EXPECT_FALSE(home->socialPageButton);
    EXPECT_EQ(ui->homeMenuPanelTrans->FindDescendant("SocialPage"), nullptr);
    Press(home->videoChannelButton);
    EXPECT_EQ(device().openedUrls, std::vector<std::string>{options.links.videoChannel});
    EXPECT_EQ(audio().CountPlayed("click"), 1);
    EXPECT_EQ(ui->privacyPanelTrans->FindDescendant("Terms"), nullptr);
    // Only the terms had their address cleared, so the neighbouring button has to stay.
    EXPECT_NE(ui->privacyPanelTrans->FindDescendant("PrivacyPolicy"), nullptr);
}

TEST_F(PanelNavigation, SeparateGamesLoadTheirScenesAfterTheMusicStops) {
    StartAtHome();
    PressAndSettle(Home()->singleGamesButton);
    ASSERT_TRUE(Shown(PANEL::SINGLE_GAME));
    auto* single = PanelComponent<SingleGamesPanel>(PANEL::SINGLE_GAME);
    int clicks = audio().CountPlayed("click");
    Press(single->seaBattleButton);
    Press(single->pool8BallButton);
    // Both requests are already recorded here, in the order of the presses and before the wait
    // below. The menu is still in place afterwards, which lets the test go on to the back button.
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"SeaBattleGame", "Pool8BallGame"}));
    EXPECT_EQ(audio().CountPlayed("click"), clicks);
    Seconds(1.1f);
    // An empty name means no music is playing; the wait before it gives the music time to end.
    EXPECT_EQ(audio().music, "");
    Press(single->backButton);
    EXPECT_TRUE(Shown(PANEL::HOME_MENU));
}

// While the curtain is closed nothing under it can be pressed, however quick the finger.
TEST_F(PanelNavigation, AClosedCurtainTakesEveryClick) {
    StartAtHome();
    Control* flash = Home()->flashPlayButton.Get();
    ASSERT_NE(flash, nullptr);
    // Closes the curtain directly, without a panel change, so the home menu stays shown beneath
    // it.
    TransitionPanel::Instance->Block();
    Frames(1);
    auto hit = OverlayTree::HitTest(OverlayTree::Collect(scene()), flash->Frame().Centre());
    // Caught without a control means that something took the point but has nothing to press. A
    // plain miss would leave `caught` false and would not prove that the curtain is in the way.
    EXPECT_TRUE(hit.caught);
    EXPECT_EQ(hit.control, nullptr);
    // The hit test above only asks the tree; this sends a tap to the same point and checks that
    // the menu does not move on.
    Tap(flash->Frame().Centre());
    Settle();
    EXPECT_TRUE(Shown(PANEL::HOME_MENU));
    EXPECT_FALSE(Shown(PANEL::PLAYER_MODE));

    // The same button must work once the curtain has gone, which shows that the curtain was what
    // stopped it.
    TransitionPanel::Instance->FadeOut(0.2f);
    Settle();
    PressAndSettle(Home()->flashPlayButton);
    EXPECT_TRUE(Shown(PANEL::PLAYER_MODE));
}

TEST_F(PanelNavigation, TheCupGridForgetsCupsOnceTheDataIsDeleted) {
    StartAtHome();
    gm->receivedTrophyList_OnePlayerMode = {GM::TROPHY::HARD_7};
    ui->ShowPanel(PANEL::TROPHY_SELECTION);
    Settle();
    auto* cups = PanelComponent<TrophySelectionPanel>(PANEL::TROPHY_SELECTION);
    ASSERT_NE(cups, nullptr);
    EXPECT_TRUE(cups->trophy7HardGames->ActiveSelf());
    EXPECT_FALSE(cups->hiddenTrophy7HardGames->ActiveSelf());
    // Leaves the cup panel before the deletion, so the next ShowPanel has to refresh the grid from
    // the emptied list. `cups` stays the same object throughout, and its pair of objects must swap
    // back.
    ui->ShowPanel(PANEL::HOME_MENU);
    gm->DeleteAllSavedData();
    ui->ShowPanel(PANEL::TROPHY_SELECTION);
    Settle();
    EXPECT_FALSE(cups->trophy7HardGames->ActiveSelf());
    EXPECT_TRUE(cups->hiddenTrophy7HardGames->ActiveSelf());
}
