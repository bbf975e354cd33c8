#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "MatchFixture.h"
#include "match/GameData.h"
#include "platform/store/SaveStore.h"
#include "platform/store/Settings.h"
#include "platform/device/RecordingDeviceServices.h"

using namespace cp;
using GM = GameMaster;
using P = PLAYER;
using PANEL = UIMaster::PANEL;

namespace {
// p = person, b = bot, - = empty; seats BLUE RED YELLOW GREEN.
std::string Seats(const GameMaster& gm) {
    std::string s;
    for (P p : kAllPlayers) {
        Player pl = gm.GetPlayerByPlayerID(p);
        // canJoin is tested first, so an empty seat reads as '-' whatever isBot holds. One person
        // with two bots in flash gives "pbb-".
        s += !pl.canJoin ? '-' : pl.isBot ? 'b' : 'p';
    }
    return s;
}
}  // namespace

class GameMasterTest : public MatchFixture {
protected:
    // Writes straight to the driver's fields and starts nothing. The seat lookups work from these
    // values at once, so a test can change them and ask again without running a frame.
    void SetMode(GM::GAME_MODE g, GM::PLAYER_MODE p, int bots) {
        gm->gameMode = g;
        gm->playerMode = p;
        gm->totalBOTs = bots;
    }
    // Plays one round of a fake game whose scores are given, up to the result display.
    void PlayRound(const PlayerScoreList& scores) {
        // Has to be set before the game reports. The field is static, so the scores also stay in
        // place for later rounds until they are replaced.
        FakeGame::nextScores = scores;
        gm->SetGameListToPlay({GAME_NAME::PONG});
        // 1.2 s is the 1 s curtain plus 0.2 s until the game is created. The two 0.1 s parts are
        // slack for waits that end on the first frame past their time, so this returns just after
        // the report, with the result display barely begun.
        Seconds(1.2f + 0.1f + FakeGame::reportAfter + 0.1f);
    }
};

TEST_F(GameMasterTest, SeatTable) {
    using GMo = GM::GAME_MODE;
    using PM = GM::PLAYER_MODE;
    // A combination that makes no valid table leaves all four seats empty instead of filling some:
    // flash with one person and no bots, or two people with three bots, which would need five
    // seats. The bot count is not followed everywhere: a one-person tournament with 1 bot still
    // seats three, and four people leave no room for the 2 asked for.
    struct Case {
        GMo g;
        PM p;
        int bots;
        const char* seats;
    } cases[] = {
        {GMo::FLASH, PM::ONE_PLAYER, 0, "----"},      {GMo::FLASH, PM::ONE_PLAYER, 1, "pb--"},
        {GMo::FLASH, PM::ONE_PLAYER, 2, "pbb-"},      {GMo::FLASH, PM::ONE_PLAYER, 3, "pbbb"},
        {GMo::TOURNAMENT, PM::ONE_PLAYER, 1, "pbbb"}, {GMo::TOURNAMENT, PM::TWO_PLAYER, 0, "pp--"},
        {GMo::FLASH, PM::TWO_PLAYER, 1, "ppb-"},      {GMo::FLASH, PM::TWO_PLAYER, 2, "ppbb"},
        {GMo::FLASH, PM::TWO_PLAYER, 3, "----"},      {GMo::FLASH, PM::THREE_PLAYER, 0, "ppp-"},
        {GMo::TOURNAMENT, PM::THREE_PLAYER, 1, "pppb"}, {GMo::FLASH, PM::THREE_PLAYER, 2, "----"},
        {GMo::FLASH, PM::FOUR_PLAYER, 2, "pppp"},     {GMo::TOURNAMENT, PM::TWO_VS_TWO, 2, "pppp"},
        {GMo(5), PM::TWO_PLAYER, 0, "----"},
    };
    for (auto& c : cases) {
        SetMode(c.g, c.p, c.bots);
        EXPECT_EQ(Seats(*gm), c.seats) << int(c.g) << " " << int(c.p) << " " << c.bots;
    }
    SetMode(GMo::FLASH, PM::TWO_PLAYER, 1);
    gm->demoMode = true;
    // Demo mode changes who plays, not how many: the two people's seats of "ppb-" turn into bots
    // and the fourth seat stays empty.
    EXPECT_EQ(Seats(*gm), "bbb-");
    gm->demoMode = false;
    SetMode(GMo::FLASH, PM::TWO_PLAYER, 2);
    EXPECT_EQ(gm->GetTotalJoinedPlayers(), 4);
    // Ids on either side of the seats are answered with a player that cannot join, so a caller may
    // look up a number without checking its range first.
    EXPECT_FALSE(gm->GetPlayerByPlayerID(4).canJoin);
    EXPECT_FALSE(gm->GetPlayerByPlayerID(-1).canJoin);
}

TEST_F(GameMasterTest, TeamsAndRandomFlashDifficulty) {
    gm->playerMode = GM::PLAYER_MODE::TWO_VS_TWO;
    // Only the two against two mode pairs the seats, YELLOW with BLUE and GREEN with RED. With
    // four single players each of these two is its own team.
    EXPECT_EQ(gm->GetTeamByPlayer(P::YELLOW), GM::TEAM::BLUE);
    EXPECT_EQ(gm->GetTeamByPlayer(P::GREEN), GM::TEAM::RED);
    gm->playerMode = GM::PLAYER_MODE::FOUR_PLAYER;
    EXPECT_EQ(gm->GetTeamByPlayer(P::YELLOW), GM::TEAM::YELLOW);
    EXPECT_EQ(gm->GetTeamByPlayer(P::GREEN), GM::TEAM::GREEN);

    std::map<GM::DIFFICULTY_LEVEL, int> seen;
    // 5000 draws keep the share steady: at 0.2 its standard deviation is about 0.006, so the 0.03
    // margin, 850 to 1150 MEDIUM draws, is some five times that and chance alone hardly ever fails
    // it.
    for (int i = 0; i < 5000; ++i) {
        gm->RandomDifficultyInFlashMode();
        ++seen[gm->difficultyLevel];
    }
    // Indexing the map adds a missing level with count 0, so this holds when HARD was never drawn.
    EXPECT_EQ(seen[GM::DIFFICULTY_LEVEL::HARD], 0);
    EXPECT_NEAR(seen[GM::DIFFICULTY_LEVEL::MEDIUM] / 5000.0, 0.2, 0.03);
}

TEST_F(GameMasterTest, InstanceIsNamedAfterGameAndIndexBehindTheCurtain) {
    SetMode(GM::GAME_MODE::TOURNAMENT, GM::PLAYER_MODE::TWO_PLAYER, 0);
    FakeGame::nextScores = {{P::BLUE, 1}, {P::RED, 0}, {P::YELLOW, 0}, {P::GREEN, 0}};
    gm->SetGameListToPlay({GAME_NAME::HOCKEY_4, GAME_NAME::SOCCER, GAME_NAME::PONG});
    Seconds(1.1f);
    EXPECT_EQ(FakeGame::created, 0);  // 1 s curtain, then 0.2 s
    Seconds(0.2f);
    ASSERT_TRUE(gm->activeGameTrans);
    EXPECT_EQ(gm->activeGameTrans->name, "HOCKEY_4_0");
    EXPECT_EQ(gm->activeGameTrans->Parent(), gm->gameHolderTrans.Get());
    // InitiateGame is called directly here, not through PlayGames, and takes only the game, so the
    // index has to be set by hand before the instance can be called PONG_2.
    gm->currGameIndex = 2;
    gm->InitiateGame(GAME_NAME::PONG);
    // A direct start also goes through the 1.2 s of curtain and delay before the new instance
    // exists.
    Seconds(1.3f);
    EXPECT_EQ(gm->activeGameTrans->name, "PONG_2");
    EXPECT_EQ(CountLog("InitiateGame :PONG"), 1);
}

TEST_F(GameMasterTest, RoundResults) {
    using PM = GM::PLAYER_MODE;
    // Scores of empty seats do not count: in the fourth row YELLOW also has 3 but is not seated,
    // so BLUE wins alone. Teams compare sums: RED 5 and GREEN 0 lose to YELLOW 4 and BLUE 2, 5
    // against 6. Equal sums from unequal scores, 3 + 0 against 1 + 2, make all four winners, while
    // four equal scores are a tie.
    struct Case {
        PM mode;
        int bots;
        PlayerScoreList scores;
        std::vector<P> winners;  // empty: a tie
    } cases[] = {
        {PM::TWO_PLAYER, 0, {{P::BLUE, 3}, {P::RED, 3}, {P::YELLOW, 0}, {P::GREEN, 0}}, {}},
        {PM::TWO_PLAYER, 0, {{P::BLUE, 0}, {P::RED, 0}, {P::YELLOW, 0}, {P::GREEN, 0}}, {}},
        {PM::ONE_PLAYER, 3, {{P::RED, 4}, {P::YELLOW, 4}, {P::GREEN, 2}, {P::BLUE, 1}}, {P::RED, P::YELLOW}},
        {PM::TWO_PLAYER, 0, {{P::BLUE, 3}, {P::YELLOW, 3}, {P::RED, 1}, {P::GREEN, 1}}, {P::BLUE}},
        {PM::TWO_VS_TWO, 0, {{P::RED, 5}, {P::YELLOW, 4}, {P::BLUE, 2}, {P::GREEN, 0}}, {P::BLUE, P::YELLOW}},
        {PM::TWO_VS_TWO, 0, {{P::BLUE, 3}, {P::GREEN, 2}, {P::RED, 1}, {P::YELLOW, 0}},
         {P::BLUE, P::YELLOW, P::RED, P::GREEN}},
        {PM::TWO_VS_TWO, 0, {{P::BLUE, 2}, {P::RED, 2}, {P::YELLOW, 2}, {P::GREEN, 2}}, {}},
    };
    for (auto& c : cases) {
        SetMode(GM::GAME_MODE::TOURNAMENT, c.mode, c.bots);
        gm->tournamentScores = PlayerScoreList::AllSeats();
        PlayRound(c.scores);
        auto* wp = ui->winnerPanelTrans->GetComponent<WinnerPanel>();
        std::vector<P> shown;
        // Banners are read only while their panel is up. In a tie the list stays empty and so
        // matches the empty winners of the case.
        if (Shown(PANEL::WINNER))
            for (P p : kAllPlayers)
                if (wp->BannerOf(p)->ActiveSelf()) shown.push_back(p);
        std::set<P> expected(c.winners.begin(), c.winners.end());
        EXPECT_EQ(std::set<P>(shown.begin(), shown.end()), expected) << c.scores.ToString();
        EXPECT_EQ(Shown(PANEL::TIE), c.winners.empty()) << c.scores.ToString();
        // The reward list holds the joined seats only, two entries for two people without bots. A
        // winner gets 2 points and the others 0; shared wins are not split, so four winners get 2
        // each.
        PlayerScoreList plus = gm->GetRewardedScoreList(c.winners);
        EXPECT_EQ(int(plus.size()), gm->GetTotalJoinedPlayers());
        for (auto& [seat, pts] : plus) EXPECT_EQ(pts, expected.count(seat) ? 2 : 0);
        // The rest of a one-game tournament takes 5 s of result and 12 s of plus-scores, 17 s in
        // all, so 30 s leaves nothing running into the next case.
        Seconds(30);  // let the sequence finish before the next case
    }
    EXPECT_GE(CountLog("TIE...."), 3);
    // RED scores 4 in one row only, so a second such line would mean that one report was handled
    // twice.
    EXPECT_EQ(CountLog("GameMaster => HandleEndRoundEvent => RED = 4"), 1);
}

TEST_F(GameMasterTest, FlashRoundShowsEndOfMatchAfterFiveSeconds) {
    SetMode(GM::GAME_MODE::FLASH, GM::PLAYER_MODE::ONE_PLAYER, 3);
    PlayRound({{P::BLUE, 5}, {P::RED, 1}, {P::YELLOW, 0}, {P::GREEN, 0}});
    EXPECT_TRUE(Shown(PANEL::WINNER));
    // Pausing during the result display stretches it by the pause.
    gm->PauseGames();
    Seconds(10);
    gm->ResumeGames();
    // PlayRound already used about 0.1 s of the 5 s display, and the paused 10 s must not count.
    // 4.7 s more ends near 4.8 s, still before the panel; the next 0.4 s passes the mark.
    Seconds(4.7f);
    EXPECT_FALSE(Shown(PANEL::END_MATCH));
    Seconds(0.4f);
    EXPECT_TRUE(Shown(PANEL::END_MATCH));
    EXPECT_TRUE(gm->activeGameTrans);  // stays behind the panel
    EXPECT_EQ(audio().CountPlayed("click"), 0);
}

// Leaving the match while its result is shown: nothing of it follows the player home.
TEST_F(GameMasterTest, LeavingDuringTheResultDisplayDropsWhatWouldFollowIt) {
    // Both modes are needed because different panels are due after the 5 s result: the end of the
    // match in flash, the plus-scores in a tournament. The 8 s wait below goes past that moment.
    for (GM::GAME_MODE mode : {GM::GAME_MODE::FLASH, GM::GAME_MODE::TOURNAMENT}) {
        SetMode(mode, GM::PLAYER_MODE::ONE_PLAYER, 3);
        PlayRound({{P::BLUE, 5}, {P::RED, 1}, {P::YELLOW, 0}, {P::GREEN, 0}});
        ASSERT_TRUE(Shown(PANEL::WINNER));
        gm->EndGames();
        ui->ShowPanel(PANEL::HOME_MENU);
        Seconds(8);
        EXPECT_TRUE(Shown(PANEL::HOME_MENU)) << int(mode);
        EXPECT_FALSE(Shown(PANEL::END_MATCH)) << int(mode);
        EXPECT_FALSE(Shown(PANEL::PLUS_SCORE)) << int(mode);
        EXPECT_FALSE(gm->activeGameTrans) << int(mode);
    }
}

TEST_F(GameMasterTest, TournamentOfThreeGamesWithTimingsAndRanking) {
    SetMode(GM::GAME_MODE::TOURNAMENT, GM::PLAYER_MODE::TWO_PLAYER, 2);
    FakeGame::reportAfter = 5;
    // BLUE wins game 1, RED and YELLOW game 2, RED game 3.
    const PlayerScoreList rounds[] = {
        {{P::BLUE, 3}, {P::RED, 1}, {P::YELLOW, 0}, {P::GREEN, 0}},
        {{P::RED, 2}, {P::YELLOW, 2}, {P::BLUE, 1}, {P::GREEN, 0}},
        {{P::RED, 9}, {P::BLUE, 1}, {P::YELLOW, 0}, {P::GREEN, 0}},
    };
    FakeGame::nextScores = rounds[0];
    gm->SetGameListToPlay({GAME_NAME::PONG, GAME_NAME::HOCKEY_4, GAME_NAME::SOCCER});
    // Per game: 1.2 s to create, 5 s play, 5 s result, 4 x 3 s plus-scores.
    const float perGame = 1.2f + 5 + 5 + 12;
    Seconds(1.2f + 5 + 5 + 0.1f);
    EXPECT_TRUE(Shown(PANEL::PLUS_SCORE));
    EXPECT_FALSE(gm->activeGameTrans);  // destroyed when the plus-scores begin
    // Leaves the sequence about halfway through the 12 s of plus-scores. The pause falls there,
    // and the 6 s after it finish them and begin game 2.
    Seconds(6);
    gm->PauseGames();  // a pause in the middle holds the sequence
    Seconds(20);
    gm->ResumeGames();
    // Set while the plus-scores of game 1 still run, before game 2 is created, so the second round
    // cannot pick up the first one's scores.
    FakeGame::nextScores = rounds[1];
    Seconds(6);
    EXPECT_EQ(gm->tournamentScores.Get(P::BLUE), 2);
    EXPECT_EQ(gm->currGameIndex, 1);
    Seconds(perGame + 0.5f);  // each wait ends on the first frame past it
    FakeGame::nextScores = rounds[2];
    Seconds(perGame + 0.5f);
    EXPECT_TRUE(Shown(PANEL::CHAMPION));
    // A win is worth 2 points whatever the round's score was: RED wins games 2 and 3 for 4, BLUE
    // wins game 1 for 2, and YELLOW gets 2 for sharing game 2.
    EXPECT_EQ(gm->tournamentScores, (PlayerScoreList{{P::BLUE, 2}, {P::RED, 4}, {P::YELLOW, 2}, {P::GREEN, 0}}));
    EXPECT_EQ(FakeGame::created, 3);
    // After the third game the sequence goes to the champion panel by itself; it must not ask for
    // a game at index 3, past the end of the list.
    EXPECT_EQ(CountLog(" --------------------------- PlayGames(int index) :3"), 0);
    auto ranking = gm->RankJoinedSeats();
    // Seats with equal points share a rank and the next lower total takes the next rank without a
    // gap: 4, 2, 2, 0 gives first, second, second, third.
    EXPECT_EQ(ranking, (GM::RankingDict{{P::BLUE, GM::TOURNAMENT_RANKING::SECOND},
                                        {P::RED, GM::TOURNAMENT_RANKING::FIRST},
                                        {P::YELLOW, GM::TOURNAMENT_RANKING::SECOND},
                                        {P::GREEN, GM::TOURNAMENT_RANKING::THIRD}}));
    Seconds(0.5f);
    auto* champion = ui->championPanelTrans->GetComponent<ChampionPanel>();
    EXPECT_TRUE(champion->TrophyOf(P::RED)->FindChild("Gold")->ActiveSelf());
    EXPECT_TRUE(champion->TrophyOf(P::GREEN)->FindChild("Copper")->ActiveSelf());

    // Replay: same games from the first, points back to 0.
    gm->ReplayGames();
    // Index and points are checked before a frame runs, so ReplayGames has to reset them in the
    // call itself, not when the next game is created.
    EXPECT_EQ(gm->currGameIndex, 0);
    EXPECT_EQ(gm->tournamentScores, PlayerScoreList::AllSeats());
    Seconds(1.3f);
    EXPECT_EQ(gm->activeGameTrans->name, "PONG_0");
}

TEST_F(GameMasterTest, RankingTable) {
    using R = GM::TOURNAMENT_RANKING;
    // Ranks follow the distinct totals, so 6, 6, 4, 2 gives first, first, second, third. Seats
    // that did not join get no entry at all. When nobody has a point everyone is fourth, though
    // equal totals above zero, as 6 for all, make everyone first; a zero beside scoring seats is
    // ranked like any other total.
    struct Case {
        GM::PLAYER_MODE mode;
        int bots;
        PlayerScoreList totals;
        GM::RankingDict expected;
    } cases[] = {
        {GM::PLAYER_MODE::TWO_PLAYER, 2,
         {{P::BLUE, 4}, {P::RED, 6}, {P::YELLOW, 6}, {P::GREEN, 2}},
         {{P::BLUE, R::SECOND}, {P::RED, R::FIRST}, {P::YELLOW, R::FIRST}, {P::GREEN, R::THIRD}}},
        {GM::PLAYER_MODE::FOUR_PLAYER, 0,
         {{P::BLUE, 6}, {P::RED, 6}, {P::YELLOW, 4}, {P::GREEN, 0}},
         {{P::BLUE, R::FIRST}, {P::RED, R::FIRST}, {P::YELLOW, R::SECOND}, {P::GREEN, R::THIRD}}},
        {GM::PLAYER_MODE::TWO_PLAYER, 0,
         {{P::BLUE, 4}, {P::RED, 2}, {P::YELLOW, 0}, {P::GREEN, 0}},
         {{P::BLUE, R::FIRST}, {P::RED, R::SECOND}}},
        {GM::PLAYER_MODE::FOUR_PLAYER, 0, PlayerScoreList::AllSeats(),
         {{P::BLUE, R::FOURTH}, {P::RED, R::FOURTH}, {P::YELLOW, R::FOURTH}, {P::GREEN, R::FOURTH}}},
        {GM::PLAYER_MODE::FOUR_PLAYER, 0,
         {{P::BLUE, 6}, {P::RED, 6}, {P::YELLOW, 6}, {P::GREEN, 6}},
         {{P::BLUE, R::FIRST}, {P::RED, R::FIRST}, {P::YELLOW, R::FIRST}, {P::GREEN, R::FIRST}}},
    };
    for (auto& c : cases) {
        SetMode(GM::GAME_MODE::TOURNAMENT, c.mode, c.bots);
        gm->tournamentScores = c.totals;
        EXPECT_EQ(gm->RankJoinedSeats(), c.expected) << c.totals.ToString();
    }
}

TEST_F(GameMasterTest, TrophyWonSharingFirstIsSavedOnceAndSurvivesRestart) {
    SetMode(GM::GAME_MODE::TOURNAMENT, GM::PLAYER_MODE::ONE_PLAYER, 0);
    FakeGame::reportAfter = 2;
    // BLUE, the person's seat, and RED share every round, so both end five games with 10 points
    // and share first place. That must be enough for the trophy.
    FakeGame::nextScores = {{P::BLUE, 3}, {P::RED, 3}, {P::YELLOW, 0}, {P::GREEN, 0}};
    gm->HandleTrophyButtonClick(GM::TROPHY::HARD_5);
    EXPECT_EQ(gm->difficultyLevel, GM::DIFFICULTY_LEVEL::HARD);
    ASSERT_EQ(gm->selectedGameList.size(), 5u);
    // Five games of 20.2 s each make 101 s; the extra second covers the frames by which the waits
    // overrun.
    Seconds(5 * (1.2f + 2 + 5 + 12) + 1);
    EXPECT_TRUE(Shown(PANEL::CHAMPION));
    EXPECT_EQ(gm->receivedTrophyList_OnePlayerMode, std::vector<GM::TROPHY>{GM::TROPHY::HARD_5});
    EXPECT_EQ(engine.saveStore().LoadList("TROPHY_LIST_KEY"), std::vector<std::string>{"HARD_5"});

    // Winning the same trophy again runs the whole cup once more and must not add a second entry
    // to the list.
    gm->HandleTrophyButtonClick(GM::TROPHY::HARD_5);
    Seconds(5 * (1.2f + 2 + 5 + 12) + 1);
    EXPECT_EQ(gm->receivedTrophyList_OnePlayerMode.size(), 1u);

    Restart();
    EXPECT_TRUE(gm->IsThisTrophyReceivedInThePast(GM::TROPHY::HARD_5));
    EXPECT_FALSE(gm->IsThisTrophyReceivedInThePast(GM::TROPHY::EASY_3));
}

TEST_F(GameMasterTest, RandomOnePlayerGamesAreDistinctRegisteredGames) {
    auto games = gm->GetRandomOnePlayerGames(5);
    ASSERT_EQ(games.size(), 5u);
    EXPECT_EQ(std::set<GAME_NAME>(games.begin(), games.end()).size(), 5u);
    for (auto g : games) EXPECT_NE(GameRegistry::Find(g), nullptr);
    // With fewer games built than asked for, the draw goes round again.
    EXPECT_EQ(gm->GetRandomOnePlayerGames(7).size(), 7u);
}

// A cup longer than the games built plays them round again: every pass has each
// game once, no game follows itself, and the seed gives the same cup again.
TEST_F(GameMasterTest, RepeatingCupNeverPlaysAGameTwiceInARow) {
    using Pool = std::vector<GAME_NAME>;
    for (const Pool& built : {Pool{GAME_NAME::PONG, GAME_NAME::HOCKEY_4},
                              Pool{GAME_NAME::PONG, GAME_NAME::HOCKEY_4, GAME_NAME::MINI_TANK}}) {
        // The second pool needs MINI_TANK, which the first pass took out of the registry, so games
        // in the pool are registered again as well as the others being removed.
        for (GAME_NAME g : games)
            if (std::find(built.begin(), built.end(), g) == built.end()) GameRegistry::Unregister(g);
            else GameRegistry::Register(g, [](Object& root) { root.AddComponent<FakeGame>(); });
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::to_string(built.size()) + " games, seed " + std::to_string(seed));
            engine.random().Seed(seed);
            std::vector<GAME_NAME> cup = gm->GetRandomOnePlayerGames(7);
            ASSERT_EQ(cup.size(), 7u);
            // Covers the seam between passes too, where the last game of one could be drawn first
            // in the next. With two games built this leaves only strict alternation.
            for (size_t i = 1; i < cup.size(); ++i) EXPECT_NE(cup[i], cup[i - 1]) << "at " << i;
            // Looks at whole passes only: seven games make three passes of two or two passes of
            // three, and the one game left over is not checked here.
            for (auto pass = cup.begin(); cup.end() - pass >= long(built.size()); pass += long(built.size()))
                EXPECT_EQ(std::set<GAME_NAME>(pass, pass + long(built.size())).size(), built.size()) << "a pass repeats";
            // The generator has moved on during the first draw, so it is seeded again before the
            // cups are compared.
            engine.random().Seed(seed);
            EXPECT_EQ(gm->GetRandomOnePlayerGames(7), cup);
        }
    }
}

TEST_F(GameMasterTest, StoredTrophyNamesSkipUnknownEntries) {
    // Written while no driver runs: a driver saves its own list when it goes away.
    engine.RegisterScene("Elsewhere", [](Scene&) {});
    // Leaving the main scene makes the driver go away and do its own saving first. The list
    // written next is therefore the one that Restart finds.
    engine.LoadScene("Elsewhere");
    engine.saveStore().SaveList("TROPHY_LIST_KEY", {"EASY_3", "GOLDEN", "HARD_7"});
    Restart();
    // The unknown name is dropped alone; the entries on both sides of it survive in their stored
    // order.
    EXPECT_EQ(gm->receivedTrophyList_OnePlayerMode, (std::vector<GM::TROPHY>{GM::TROPHY::EASY_3, GM::TROPHY::HARD_7}));
    EXPECT_EQ(GM::GetTrophyInString(GM::TROPHY(9)), "");
}

TEST_F(GameMasterTest, UsageStatisticsAcrossRunsAndRatingRule) {
    Frames(1);
    EXPECT_EQ(GameData::totalGameOpening, 1);
    EXPECT_FALSE(gm->IsThisTimeToShowRateUsPanel());
    Seconds(12);
    // After 12 s of play the total reads 10: the two seconds beyond are not in it, and the restart
    // below does not bring them back.
    EXPECT_FLOAT_EQ(GameData::totalTimePlaying, 10);
    gm->PauseGames();
    Seconds(20);
    gm->ResumeGames();
    EXPECT_FLOAT_EQ(GameData::totalTimePlaying, 10);
    Restart();
    EXPECT_EQ(GameData::totalGameOpening, 2);
    EXPECT_FLOAT_EQ(GameData::totalTimePlaying, 10);

    // 600 s is the least play time that is enough: 599 fails with the same 14 openings. A rating
    // already given rules the panel out, and the number of openings has a say of its own, since 3
    // are not due even after 700 s.
    struct Case {
        int openings;
        float played;
        int rated;
        bool due;
    } cases[] = {{14, 600, 0, true}, {14, 600, 1, false}, {14, 599, 0, false}, {5, 700, 0, true},
                 {3, 700, 0, false}, {21, 601, 0, true},  {1, 600, 0, true}};
    for (auto& c : cases) {
        GameData::totalGameOpening = c.openings;
        GameData::totalTimePlaying = c.played;
        GameData::isPlayerRatedGame = c.rated;
        EXPECT_EQ(gm->IsThisTimeToShowRateUsPanel(), c.due) << c.openings << " " << c.played << " " << c.rated;
    }
}

TEST_F(GameMasterTest, DeleteAllSavedDataClearsTrophiesAndSettings) {
    gm->receivedTrophyList_OnePlayerMode = {GM::TROPHY::EASY_3};
    gm->SaveTrophyData();
    engine.settings().SetInt("OPENNED_PROMOTION", 1);
    engine.settings().SetInt("PLAYER_YEAR_OLD", 12);
    gm->DeleteAllSavedData();
    EXPECT_TRUE(engine.saveStore().LoadList("TROPHY_LIST_KEY").empty());
    EXPECT_FALSE(engine.settings().HasKey("OPENNED_PROMOTION"));
    // The stored 12 is gone, so the read falls back to the default passed in.
    EXPECT_EQ(engine.settings().GetInt("PLAYER_YEAR_OLD", 18), 18);
    Restart();
    // The list in memory has to be emptied along with the stored one. A driver saves its list when
    // it goes away, so a trophy left in memory would be back after the restart.
    EXPECT_TRUE(gm->receivedTrophyList_OnePlayerMode.empty());
    // The statistics in memory were written again when the driver went away.
    EXPECT_TRUE(engine.settings().HasKey("totalGameOpening"));
}

TEST_F(GameMasterTest, StartUpShowsHomeMenuMusicAndPrivacyDialog) {
    Frames(2);
    EXPECT_TRUE(Shown(PANEL::HOME_MENU));
    EXPECT_TRUE(ui->privacyPanelTrans->ActiveSelf());
    EXPECT_EQ(audio().music, "menu_music");
    EXPECT_TRUE(static_cast<RecordingDeviceServices&>(engine.device()).keepAwake);
}

TEST_F(GameMasterTest, SlowMotionLeftByADestroyedGameIsReset) {
    SetMode(GM::GAME_MODE::FLASH, GM::PLAYER_MODE::ONE_PLAYER, 1);
    gm->SetGameListToPlay({GAME_NAME::PONG});
    Seconds(2);
    scene().clock().timeScale = 0.2f;
    // The physics step is slowed with the time scale, 0.02 x 0.2 = 0.004. Both have to be put
    // back, or the next game would run with a step five times too fine.
    scene().clock().fixedDeltaTime = 0.004f;
    gm->PlayGames(0);
    EXPECT_FLOAT_EQ(scene().clock().timeScale, 1);
    EXPECT_FLOAT_EQ(scene().clock().fixedDeltaTime, 0.02f);
    // This time only the step is off, to show that resuming from a pause restores it without a new
    // game being started.
    scene().clock().fixedDeltaTime = 0.004f;
    gm->PauseGames();
    gm->ResumeGames();
    EXPECT_FLOAT_EQ(scene().clock().fixedDeltaTime, 0.02f);
}

TEST_F(GameMasterTest, SecondReportOfOneInstanceIsAnnouncedAndIgnored) {
    SetMode(GM::GAME_MODE::TOURNAMENT, GM::PLAYER_MODE::TWO_PLAYER, 0);
    FakeGame::reportsPerInstance = 2;
    std::vector<std::pair<GAME_NAME, const Object*>> heard;
    gm->onRoundReported.Add(listener, [&](const PlayerScoreList& scores, const GM::ReportingGame& game) {
        EXPECT_EQ(scores.Get(P::BLUE), 1);
        heard.push_back({game.game, game.instance.Get()});
    });
    PlayRound({{P::BLUE, 1}, {P::RED, 0}, {P::YELLOW, 0}, {P::GREEN, 0}});
    // Listeners hear both reports, with the same game and instance, so a listener that must act
    // once per round has to tell repeats apart itself.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, GAME_NAME::PONG);
    EXPECT_EQ(heard[0].second, gm->activeGameTrans.Get());
    EXPECT_EQ(heard[1], heard[0]);
    Seconds(30);
    // Only the first report counts: BLUE has 2 points for one win, where handling both would give
    // 4.
    EXPECT_EQ(gm->tournamentScores.Get(P::BLUE), 2);
    EXPECT_EQ(CountLog("Has winner...."), 1);
}

// Home ends the match where it is: nothing it still had coming shows up over
// the home menu, creates a game or counts points.
TEST_F(GameMasterTest, GoingHomeDropsWhatTheMatchStillHadComing) {
    const float round = 1.2f + FakeGame::reportAfter;
    // The times fall inside separate steps: 0.5 s within the 1 s curtain, 1.1 s between curtain
    // and creation, 2 s into the 5 s result, and 4 s into the 12 s of plus-scores. The list has
    // two games, so a match that went on would have another one to create.
    struct Case {
        const char* when;
        GM::GAME_MODE mode;
        float after;
    } cases[] = {
        {"curtain closing", GM::GAME_MODE::FLASH, 0.5f},
        {"game about to be made", GM::GAME_MODE::TOURNAMENT, 1.1f},
        {"round result shown", GM::GAME_MODE::FLASH, round + 2},
        {"round result shown", GM::GAME_MODE::TOURNAMENT, round + 2},
        {"plus-points counted", GM::GAME_MODE::TOURNAMENT, round + 5 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        SetMode(c.mode, GM::PLAYER_MODE::TWO_PLAYER, 0);
        FakeGame::nextScores = {{P::BLUE, 3}, {P::RED, 1}, {P::YELLOW, 0}, {P::GREEN, 0}};
        gm->SetGameListToPlay({GAME_NAME::PONG, GAME_NAME::HOCKEY_4});
        Seconds(c.after);
        scene().clock().timeScale = 0.3f;  // a game's slow motion
        gm->EndGames();
        ui->ShowPanel(PANEL::HOME_MENU);
        // Taken after EndGames, so a game or sound from before leaving does not matter and just
        // what comes later would show as a difference.
        int created = FakeGame::created, collected = audio().CountPlayed("collect");
        Seconds(40);
        EXPECT_TRUE(Shown(PANEL::HOME_MENU));
        EXPECT_FALSE(gm->activeGameTrans);
        EXPECT_EQ(FakeGame::created, created);
        // Points already added when the player leaves are cleared too, as in the case that stops
        // amid the plus-scores.
        EXPECT_EQ(gm->tournamentScores, PlayerScoreList::AllSeats());
        EXPECT_EQ(audio().CountPlayed("collect"), collected);
        EXPECT_FLOAT_EQ(scene().clock().timeScale, 1);
    }
}

// A new match started while the last one still had steps coming gets only its own.
TEST_F(GameMasterTest, ReplayingReplacesWhatThePreviousStartHadComing) {
    SetMode(GM::GAME_MODE::FLASH, GM::PLAYER_MODE::TWO_PLAYER, 0);
    gm->SetGameListToPlay({GAME_NAME::PONG});
    Seconds(0.5f);
    gm->ReplayGames();
    Seconds(3);
    // The replay comes 0.5 s into the first curtain. InitiateGame logs at its start, hence two
    // lines, but the creation still waiting from the first start is dropped, so one game is made.
    EXPECT_EQ(FakeGame::created, 1);
    EXPECT_EQ(CountLog("InitiateGame :PONG"), 2);
}

TEST_F(GameMasterTest, OpeningCountStaysAtItsLargestValue) {
    GameData::totalGameOpening = std::numeric_limits<int32_t>::max();  // saved as the driver goes
    // The old driver saves the largest value and the new one counts its own opening on top. The
    // count has to stop there, as one more would overflow a 32-bit integer.
    Restart();
    EXPECT_EQ(GameData::totalGameOpening, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GameData::PlusOne(41), 42);
    EXPECT_EQ(GameData::PlusOne(-1), 0);
    // A second run shows that the stored number, not just the one in memory, stays at the limit.
    Restart();
    EXPECT_EQ(engine.settings().GetInt(GameData::TOTAL_GAME_OPENING_KEY), std::numeric_limits<int32_t>::max());
}

TEST_F(GameMasterTest, EmptyListOrIndexPastTheEndShowsEndOfMatch) {
    gm->selectedGameList.clear();
    gm->PlayGames(0);
    EXPECT_TRUE(Shown(PANEL::END_MATCH));
    gm->selectedGameList = {GAME_NAME::PONG};
    // Clears the panel left by the first check, which would otherwise make the second one pass
    // without PlayGames doing anything.
    ui->HideAllPanel();
    // Index 1 is the first past a list of one game. The panel has to be up when the call returns,
    // since no frame runs in between.
    gm->PlayGames(1);
    EXPECT_TRUE(Shown(PANEL::END_MATCH));
    EXPECT_FALSE(ui->backgroundPanelTrans->ActiveSelf());
}

TEST_F(GameMasterTest, ResultLinesNameTheWinnersOrTheTie) {
    using P = PLAYER;
    SetMode(GM::GAME_MODE::FLASH, GM::PLAYER_MODE::ONE_PLAYER, 3);
    EXPECT_EQ(gm->MatchResultLine({P::RED}), "RED wins!");
    EXPECT_EQ(gm->MatchResultLine({P::BLUE, P::GREEN}), "BLUE and GREEN win!");
    EXPECT_EQ(gm->MatchResultLine({}), "It's a tie!");
    SetMode(GM::GAME_MODE::FLASH, GM::PLAYER_MODE::TWO_VS_TWO, 0);
    // In team play four winners mean equal sums, and the text calls that a tie even though the
    // winner panel shows all four banners for it.
    EXPECT_EQ(gm->MatchResultLine({P::BLUE, P::YELLOW, P::RED, P::GREEN}), "It's a tie!");
    // Only seats ranked first are named, in the order given here, GREEN before YELLOW, with "and"
    // before the last. RED is second and left out.
    EXPECT_EQ(GM::ChampionsLine({{P::BLUE, GM::TOURNAMENT_RANKING::FIRST}, {P::RED, GM::TOURNAMENT_RANKING::SECOND},
                                 {P::GREEN, GM::TOURNAMENT_RANKING::FIRST}, {P::YELLOW, GM::TOURNAMENT_RANKING::FIRST}}),
              "Champions: BLUE, GREEN and YELLOW");
    EXPECT_EQ(GM::CupText(GM::TROPHY::MEDIUM_7), "7 games, Medium");
}
