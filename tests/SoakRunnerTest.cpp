/*
 * Runs a SoakRunner inside the engine tick by tick until it asks to quit, then judges the run by
 * the engine's exit code, the runner's failure text and its match count. The first fixture scripts
 * FakeGame through its static settings, so a test can break one thing, such as a second report, a
 * leftover timer or a late round, and expect that failure. The second plays real mini tank matches
 * and destroys a tank shortly before each round ends.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "app/SoakRunner.h"
#include "games/minitank/MTank.h"
#include "games/tankcore/TankArenaMaster.h"

using namespace cp;

class SoakRunnerTest : public MatchFixture {
protected:
    // Adds the runner once FakeGame is scripted, and sets its match count before the first tick. A
    // test that wants another reportAfter must set it after this call, which overwrites it with 3.
    SoakRunner* StartSoak(int matches) {
        FakeGame::reportAfter = 3;
        FakeGame::nextScores = {{PLAYER::BLUE, 2}, {PLAYER::RED, 1}, {PLAYER::YELLOW, 0}, {PLAYER::GREEN, 0}};
        auto* soak = scene().CreateObject("Soak")->AddComponent<SoakRunner>();
        soak->matches = matches;
        return soak;
    }
    // Stops at maxSeconds of game time if the runner never quits, so callers must check the exit
    // code or QuitRequested themselves.
    void RunUntilQuit(float maxSeconds) {
        for (int i = 0; i < int(maxSeconds * 60) && !engine.QuitRequested(); ++i) engine.Tick(1.0f / 60);
    }
};

TEST_F(SoakRunnerTest, PlaysWholeMatchesAndFindsNothingLeftBehind) {
    auto* soak = StartSoak(4);
    RunUntilQuit(1500);
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(engine.ExitCode(), 0) << soak->failure();
    EXPECT_EQ(soak->matchesDone(), 4);
    EXPECT_GE(soak->roundsDone(), 4);
}

TEST_F(SoakRunnerTest, AGameReportingTwiceFailsTheSoak) {
    FakeGame::reportsPerInstance = 2;
    auto* soak = StartSoak(2);
    FakeGame::reportsPerInstance = 2;
    RunUntilQuit(200);
    EXPECT_EQ(engine.ExitCode(), 1);
    EXPECT_NE(soak->failure().find("reported its round twice"), std::string::npos) << soak->failure();
}

TEST_F(SoakRunnerTest, ATimerLeftBehindFailsTheSoak) {
    auto* soak = StartSoak(2);
    // Something outliving its match: a timer on an object nobody removes.
    gm->onRoundReported.Add(listener, [this](const PlayerScoreList&, const GameMaster::ReportingGame&) {
        // Due long after the 600 s this run may take, so the timer is still pending whenever the
        // runner looks.
        scene().scheduler().Invoke(*scene().CreateObject("Leftover")->AddComponent<Component>(), 1e6f, [] {});
    });
    RunUntilQuit(600);
    EXPECT_EQ(engine.ExitCode(), 1);
    EXPECT_NE(soak->failure().find("left behind"), std::string::npos) << soak->failure();
}

TEST_F(SoakRunnerTest, AClocklessGamePastItsRegisteredBoundFailsTheSoak) {
    // Replaces every registered game, so the bound of 8 applies whichever one the soak picks.
    for (int g = 0; g < kGameCount; ++g) {
        GameInfo info = GameInfo::Of("Stand-in", [](Object& root) { root.AddComponent<FakeGame>(); }, nullptr);
        info.roundClock = std::nullopt;
        info.clocklessBound = 8;
        GameRegistry::Register(GAME_NAME(g), info);
    }
    auto* soak = StartSoak(2);
    FakeGame::reportAfter = 12;
    RunUntilQuit(200);
    EXPECT_EQ(engine.ExitCode(), 1);
    EXPECT_NE(soak->failure().find("never reported its round within 8 s"), std::string::npos) << soak->failure();
}

// Only real mini tank matches, each round ending with a tank blown up: its wreck
// is cleared away seconds later, and none of that may outlive the match.
class MiniTankSoakTest : public MatchFixture {
protected:
    MiniTankSoakTest() : MatchFixture(false) { games.clear(); }

    // In the round's last half second, one tank of the game goes up (once a round).
    void BlowUpATankAtTheEnd() {
        Object* game = gm->activeGameTrans.Get();
        auto* m = game ? game->GetComponent<TankArenaMaster>() : nullptr;
        // Remembering the game object limits this to one tank per round, though it is called on
        // every tick.
        if (!m || !m->IsPlaying() || m->roundTimer > 0.5f || game == blownIn_.Get()) return;
        for (auto& h : m->livePlayers)
            if (auto* tank = ComponentOf<MTank>(h); tank && tank->IsPlaying()) {
                tank->DestroyTank(TankShooter{});
                blownIn_ = game;
                ++blownUp;
                return;
            }
    }

    int blownUp = 0;

private:
    Handle<Object> blownIn_;
};

TEST_F(MiniTankSoakTest, ASoakSetUpThatEndsWithAMiniTankMatchLeavesNothingBehind) {
    Start();
    UseRealGame(GAME_NAME::MINI_TANK);
    ASSERT_EQ(GameRegistry::Games(), std::vector<GAME_NAME>{GAME_NAME::MINI_TANK});
    engine.random().Seed(1);
    auto* soak = scene().CreateObject("Soak")->AddComponent<SoakRunner>();
    soak->matches = 2;
    int flashMatches = 0;
    bool endMatchShown = false;
    for (int i = 0; i < 60 * 60 * 15 && !engine.QuitRequested(); ++i) {
        // Goes before the tick so that the tank blows up while the round is still being played.
        BlowUpATankAtTheEnd();
        engine.Tick(1.0f / 60);
        bool shown = ui->IsShown(PANEL::END_MATCH);
        // Counts the panel only on the tick it appears; one that stays up for 100 ticks still adds
        // 1.
        flashMatches += shown && !endMatchShown ? 1 : 0;
        endMatchShown = shown;
    }
    ASSERT_TRUE(engine.QuitRequested());
    EXPECT_EQ(engine.ExitCode(), 0) << soak->failure();
    EXPECT_EQ(soak->matchesDone(), 2);
    EXPECT_GE(flashMatches, 1) << "no match of this run was a flash match";
    EXPECT_GE(blownUp, 1);
}
