#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "PartyGameFixture.h"
#include "games/pong/PongGameMaster.h"
#include "games/pong/PongTemplate.h"

using namespace cp;
using DL = GameMaster::DIFFICULTY_LEVEL;

namespace {

// Counts a ball's meetings with paddles: each one a ball sent back.
class PaddleHits : public Component {
public:
    static inline int count = 0;
    void OnCollisionEnter(const Contact& c) override {
        const std::string& name = c.other->name;
        count += name.size() > 6 && name.compare(name.size() - 6, 6, "Paddle") == 0 ? 1 : 0;
    }
};

struct RoundFigures {
    int livesLost = 0;
    int returns = 0;
};

}  // namespace

// Whole rounds of four bots of one level. Every ball ends in some goal sooner
// or later, so lives lost are bounded by the balls launched (about 12 a
// round); better bots keep more of them in play at the end, and send many
// more back on the way.
class PongBotsTest : public PartyGameFixture {
protected:
    PongBotsTest() : PartyGameFixture(GAME_NAME::PONG, BuildPongTemplate) {}

    RoundFigures Round(DL level, uint64_t seed) {
        Fresh();
        AllBots(level);
        engine.random().Seed(seed);
        Create();
        PongGameMaster* game = PongGameMaster::Instance;
        game->ballTemplate = [ball = game->ballTemplate](Object& root) {
            ball(root);
            root.AddComponent<PaddleHits>();
        };
        PaddleHits::count = 0;
        Seconds(63, 1.0f / 30);
        RoundFigures f;
        for (PLAYER p : kAllPlayers) f.livesLost += game->initScore - game->playerScoreList.Get(p);
        f.returns = PaddleHits::count;
        return f;
    }
    RoundFigures Rounds(DL level, int seeds) {
        RoundFigures sum;
        for (int s = 1; s <= seeds; ++s) {
            RoundFigures f = Round(level, s);
            sum.livesLost += f.livesLost;
            sum.returns += f.returns;
        }
        return sum;
    }
};

TEST_F(PongBotsTest, HardBotsLoseFewerLivesAndSendBackMoreBalls) {
    constexpr int kSeeds = 8;
    RoundFigures easy = Rounds(DL::EASY, kSeeds), hard = Rounds(DL::HARD, kSeeds);
    RecordProperty("easy_lives_lost", easy.livesLost);
    RecordProperty("hard_lives_lost", hard.livesLost);
    EXPECT_LT(hard.livesLost, easy.livesLost);
    // Balls sent back per life lost: several times as many on HARD.
    EXPECT_GT(hard.returns * easy.livesLost, 3 * easy.returns * hard.livesLost)
        << "easy " << easy.returns << "/" << easy.livesLost << ", hard " << hard.returns << "/" << hard.livesLost;
}

// One idle seat (a person who never moves) against three bots of a level:
// every level must defend better than nobody, and each better than the one below.
TEST_F(PongBotsTest, EachLevelDefendsBetterThanTheOneBelow) {
    constexpr int kSeeds = 20;
    const DL levels[] = {DL::EASY, DL::MEDIUM, DL::HARD};
    double idle = 0, bots[3] = {};
    for (int l = 0; l < 3; ++l)
        for (int s = 1; s <= kSeeds; ++s) {
            Fresh();
            Seats(GameMaster::PLAYER_MODE::ONE_PLAYER, 3, levels[l]);
            engine.random().Seed(uint64_t(s));
            Create();
            Seconds(63, 1.0f / 30);
            PongGameMaster* game = PongGameMaster::Instance;
            idle += game->playerScoreList.Get(PLAYER::BLUE);
            for (PLAYER p : {PLAYER::RED, PLAYER::YELLOW, PLAYER::GREEN}) bots[l] += game->playerScoreList.Get(p) / 3.0;
        }
    for (double* v : {&idle, &bots[0], &bots[1], &bots[2]}) *v /= kSeeds;
    idle /= 3;
    std::printf("lives left per round: idle %.2f, EASY %.2f, MEDIUM %.2f, HARD %.2f\n", idle, bots[0], bots[1], bots[2]);
    EXPECT_GT(bots[0], idle);
    EXPECT_GT(bots[1], bots[0]);
    EXPECT_GT(bots[2], bots[1]);
}
