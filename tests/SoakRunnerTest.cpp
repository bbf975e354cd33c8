#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "app/SoakRunner.h"

using namespace cp;

class SoakRunnerTest : public MatchFixture {
protected:
    SoakRunner* StartSoak(int matches) {
        FakeGame::reportAfter = 3;
        FakeGame::nextScores = {{PLAYER::BLUE, 2}, {PLAYER::RED, 1}, {PLAYER::YELLOW, 0}, {PLAYER::GREEN, 0}};
        auto* soak = scene().CreateObject("Soak")->AddComponent<SoakRunner>();
        soak->matches = matches;
        return soak;
    }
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
    gm->onRoundReported += [this](const PlayerScoreList&, const GameMaster::ReportingGame&) {
        scene().CreateObject("Leftover")->AddComponent<Component>()->Invoke(1e6f, [] {});
    };
    RunUntilQuit(600);
    EXPECT_EQ(engine.ExitCode(), 1);
    EXPECT_NE(soak->failure().find("left behind"), std::string::npos) << soak->failure();
}
