/*
 * Compares EASY and HARD hockey bots by playing many seeded rounds and measuring how long the puck
 * stays in play before a goal. Round watches the puck's state frame by frame, Rounds adds the
 * results over the seeds, and the test compares mean times and goal totals. Both levels use the
 * same seeds.
 */
#include <gtest/gtest.h>

#include "PartyGameFixture.h"
#include "games/hockey4/Hockey4GameMaster.h"
#include "games/hockey4/Hockey4Template.h"
#include "games/hockey4/Hockey4_Buck.h"

using namespace cp;
using DL = GameMaster::DIFFICULTY_LEVEL;
using Buck = Hockey4_Buck;

namespace {

struct RoundFigures {
    int goals = 0;
    double secondsToGoal = 0;  // summed over the goals, each from its serve
};

}  // namespace

// Whole rounds of four bots of one level, timing each serve until its goal.
class Hockey4BotsTest : public PartyGameFixture {
protected:
    Hockey4BotsTest() : PartyGameFixture(GAME_NAME::HOCKEY_4, BuildHockey4Template) {}

    RoundFigures Round(DL level, uint64_t seed) {
        Fresh();
        AllBots(level);
        // Seeded before Create, so random choices made while the game is built also follow from
        // the seed.
        engine.random().Seed(seed);
        Create();
        Hockey4GameMaster* game = Hockey4GameMaster::Instance;
        RoundFigures f;
        // Starting from STOP lets the first serve register as a change to PLAY.
        Buck::State was = Buck::State::STOP;
        double servedAt = 0;
        constexpr float kFrame = 1.0f / 30;
        for (int i = 0; i < int(63 / kFrame); ++i) {
            Frames(1, kFrame);
            Buck::State now = game->Buck()->GetState();
            bool playing = game->gameState == Hockey4GameMaster::GameState::PLAYING;
            if (was == Buck::State::STOP && now == Buck::State::PLAY) servedAt = scene().clock().time;
            // A stop counts as a goal only while the round is being played, so the puck halting at
            // the end of the round is left out. A serve still open when the loop ends adds neither
            // a goal nor time.
            if (was == Buck::State::PLAY && now == Buck::State::STOP && playing) {
                ++f.goals;
                f.secondsToGoal += scene().clock().time - servedAt;
            }
            was = now;
        }
        return f;
    }
    // Adds times and goals separately so that every goal weighs the same: one goal in 10 s and
    // four in 8 s make 18 / 5 = 3.6 s, not the 6 s average of the two rounds' means.
    RoundFigures Rounds(DL level, int seeds) {
        RoundFigures sum;
        for (int s = 1; s <= seeds; ++s) {
            RoundFigures f = Round(level, s);
            sum.goals += f.goals;
            sum.secondsToGoal += f.secondsToGoal;
        }
        return sum;
    }
};

TEST_F(Hockey4BotsTest, HardBotsScoreSoonerAfterEachServe) {
    // Serves that stall for long with EASY bots make the means noisy over few seeds.
    constexpr int kSeeds = 40;
    RoundFigures easy = Rounds(DL::EASY, kSeeds), hard = Rounds(DL::HARD, kSeeds);
    // Both goal counts are divisors below, so they must not be zero.
    ASSERT_GT(easy.goals, 0);
    ASSERT_GT(hard.goals, 0);
    double easyMean = easy.secondsToGoal / easy.goals, hardMean = hard.secondsToGoal / hard.goals;
    // HARD must be more than 15 percent quicker: if EASY takes 10 s on average, HARD has to stay
    // under 8.5 s.
    EXPECT_LT(hardMean, easyMean * 0.85) << "easy " << easyMean << " s, hard " << hardMean << " s";
    EXPECT_GT(hard.goals, easy.goals);
}
