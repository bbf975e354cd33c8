#include <gtest/gtest.h>

#include <cstdio>

#include "PartyGameFixture.h"
#include "StillBallWatch.h"
#include "games/pinball/PinBallGameMaster.h"
#include "games/pinball/PinBallTemplate.h"

using namespace cp;
using DL = GameMaster::DIFFICULTY_LEVEL;

namespace {

struct RoundFigures {
    int goals = 0;
    double longestStill = 0;
};

}  // namespace

// Whole rounds of four bots of one level (BLUE's flippers worked by the same rule as the others').
class PinBallBotsTest : public PartyGameFixture {
protected:
    PinBallBotsTest() : PartyGameFixture(GAME_NAME::PINBAL, BuildPinBallTemplate) {}

    RoundFigures Rounds(DL level, int seeds) {
        RoundFigures sum;
        for (int seed = 1; seed <= seeds; ++seed) {
            Fresh();
            AllBots(level);
            engine.random().Seed(uint64_t(seed));
            Create();
            PinBallGameMaster* game = PinBallGameMaster::Instance;
            StillBallWatch watch;
            for (int i = 0; i < 67 * 60 && !game->Reported(); ++i) {
                Frames(1);
                Object* ball = game->currentBall.Get();
                watch.Sample(ball ? std::optional(ball->Position()) : std::nullopt, scene().clock().time,
                             game->IsPlaying());
            }
            EXPECT_TRUE(game->Reported());
            // Each goal counts for both seats of a pair.
            for (PLAYER p : kAllPlayers) sum.goals += game->playerScoreList.Get(p);
            sum.longestStill = std::max(sum.longestStill, watch.Longest());
        }
        sum.goals /= 2;
        return sum;
    }
};

// A later flip lets more balls past: easy bots concede more goals than hard ones.
TEST_F(PinBallBotsTest, EasyBotsLetMoreBallsPastAndTheBallNeverLiesStill) {
    constexpr int kSeeds = 6;
    RoundFigures easy = Rounds(DL::EASY, kSeeds), hard = Rounds(DL::HARD, kSeeds);
    std::printf("goals per round: easy %.2f, hard %.2f\n", double(easy.goals) / kSeeds, double(hard.goals) / kSeeds);
    EXPECT_GT(easy.goals, hard.goals * 1.2) << "easy " << easy.goals << ", hard " << hard.goals;
    EXPECT_GT(hard.goals, kSeeds) << "hard bots still concede";
    EXPECT_LT(easy.longestStill, 10);
    EXPECT_LT(hard.longestStill, 10);
}
