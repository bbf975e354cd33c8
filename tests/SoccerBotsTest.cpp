/*
 * Plays whole soccer rounds with four bots at 30 frames a second and compares the difficulty
 * levels by what happened. One test gives all four the same level and weighs shots, goals and the
 * longest time the ball lay still. The other sets two levels against each other and compares the
 * goals of the pairs. Rounds are seeded by small fixed numbers, so each level meets the same
 * seeds.
 */
#include <gtest/gtest.h>

#include "LevelMatchup.h"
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

    // Plays one seeded round and gathers its figures: shots from the log, goals from the score
    // list, stillness from a watch sampled after every frame.
    RoundFigures Round(DL level, uint64_t seed) {
        Fresh();
        AllBots(level);
        engine.random().Seed(seed);
        Create();
        SoccerGameMaster* game = SoccerGameMaster::Instance;
        StillBallWatch watch;
        // The log may still hold lines of earlier rounds, so shots are counted from here on only.
        size_t firstLine = logLines.size();
        constexpr float kFrame = 1.0f / 30;
        // Gives up after 67 s of game time; the state check below then fails instead of the loop
        // hanging.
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
            // Shots and goals add up over the seeds, but stillness keeps the worst round, so one
            // idle ball cannot be averaged away.
            sum.longestStill = std::max(sum.longestStill, f.longestStill);
        }
        return sum;
    }
};

// EASY bots hold the ball for 0.5 to 1 s after their first shot, the others 2 s every time.
TEST_F(SoccerBotsTest, EasyBotsShootSoonerAndTheBallNeverLiesIdle) {
    constexpr int kSeeds = 4;
    RoundFigures easy = Rounds(DL::EASY, kSeeds), medium = Rounds(DL::MEDIUM, kSeeds), hard = Rounds(DL::HARD, kSeeds);
    // With 100 shots by the hard bots, the easy ones need at least 131.
    EXPECT_GT(easy.shots, hard.shots * 1.3) << "easy " << easy.shots << ", hard " << hard.shots;
    EXPECT_GT(easy.shots, medium.shots * 1.3) << "easy " << easy.shots << ", medium " << medium.shots;
    for (const RoundFigures& f : {easy, medium, hard}) {
        EXPECT_GT(f.goals, 0);
        EXPECT_LT(f.longestStill, 10);
    }
}

// Pairs of two levels on one pitch: the higher level's pair scores more.
class SoccerLevelsTest : public SoccerBotsTest, public ::testing::WithParamInterface<LevelMatchup> {};

TEST_P(SoccerLevelsTest, AHigherLevelPairScoresMore) {
    constexpr std::array<bool, 4> kSide{true, false, true, false};  // BLUE and YELLOW
    int higher = 0, lower = 0;
    for (int seed = 1; seed <= 8; ++seed) {
        FreshBots(uint64_t(seed));
        Create(GetParam().Levels(kSide, seed));
        SoccerGameMaster* game = SoccerGameMaster::Instance;
        for (int i = 0; i < int(67 * 30) && game->gameState != SoccerGameMaster::GameState::END_ROUND; ++i)
            Frames(1, 1.0f / 30);
        ASSERT_EQ(game->gameState, SoccerGameMaster::GameState::END_ROUND);
        // The conditional picks which total the seat's score is added to.
        for (PLAYER p : kAllPlayers) (GetParam().Higher(kSide, p, seed) ? higher : lower) += game->playerScoreList.Get(p);
    }
    // Both totals hold every goal twice, which leaves the comparison unchanged: 3 goals to 1 is 6
    // against 2, and 6 > 4 passes. Only the message halves them.
    EXPECT_GT(higher, lower * 2) << "higher " << higher / 2 << " goals, lower " << lower / 2;
}

INSTANTIATE_TEST_SUITE_P(Levels, SoccerLevelsTest,
                         ::testing::Values(LevelMatchup{DL::MEDIUM, DL::EASY}, LevelMatchup{DL::HARD, DL::MEDIUM}));
