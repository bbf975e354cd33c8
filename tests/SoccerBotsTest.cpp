#include <gtest/gtest.h>

#include "PartyGameFixture.h"
#include "StillBallWatch.h"
#include "games/soccer/Ball_Soccer.h"
#include "games/soccer/SoccerGameMaster.h"
#include "games/soccer/SoccerTemplate.h"

using namespace cp;
using DL = GameMaster::DIFFICULTY_LEVEL;

namespace {

struct RoundFigures {
    int shots = 0;
    int goals = 0;
    double longestStill = 0;
};

}  // namespace

// Whole rounds of four bots of one level.
class SoccerBotsTest : public PartyGameFixture {
protected:
    SoccerBotsTest() : PartyGameFixture(GAME_NAME::SOCCER, BuildSoccerTemplate) {}

    RoundFigures Round(DL level, uint64_t seed) {
        Fresh();
        AllBots(level);
        engine.random().Seed(seed);
        Create();
        SoccerGameMaster* game = SoccerGameMaster::Instance;
        StillBallWatch watch;
        size_t firstLine = logLines.size();
        constexpr float kFrame = 1.0f / 30;
        for (int i = 0; i < int(67 / kFrame) && game->gameState != SoccerGameMaster::GameState::END_ROUND; ++i) {
            Frames(1, kFrame);
            watch.Sample(game->ballTrans->Position(), scene().clock().time, game->IsPlaying());
        }
        EXPECT_EQ(game->gameState, SoccerGameMaster::GameState::END_ROUND);
        RoundFigures f;
        for (size_t i = firstLine; i < logLines.size(); ++i) f.shots += logLines[i].ends_with(" => Shoot...") ? 1 : 0;
        for (PLAYER p : kAllPlayers) f.goals += game->playerScoreList.Get(p);
        f.goals /= 2;  // each goal counts for both seats of a pair
        f.longestStill = watch.Longest();
        return f;
    }
    RoundFigures Rounds(DL level, int seeds) {
        RoundFigures sum;
        for (int s = 1; s <= seeds; ++s) {
            RoundFigures f = Round(level, uint64_t(s));
            sum.shots += f.shots;
            sum.goals += f.goals;
            sum.longestStill = std::max(sum.longestStill, f.longestStill);
        }
        return sum;
    }
};

// EASY bots hold the ball for 0.5 to 1 s after their first shot, the others 2 s every time.
TEST_F(SoccerBotsTest, EasyBotsShootSoonerAndTheBallNeverLiesIdle) {
    constexpr int kSeeds = 4;
    RoundFigures easy = Rounds(DL::EASY, kSeeds), hard = Rounds(DL::HARD, kSeeds);
    EXPECT_GT(easy.shots, hard.shots * 1.3) << "easy " << easy.shots << ", hard " << hard.shots;
    EXPECT_GT(easy.goals, 0);
    EXPECT_GT(hard.goals, 0);
    EXPECT_LT(easy.longestStill, 10);
    EXPECT_LT(hard.longestStill, 10);
}
