// Table games over many seeds: no ball or puck may lie still for long while
// the round is on, with bots, with idle people, and with empty seats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "PartyGameFixture.h"
#include "games/common/PartyGameMaster.h"
#include "platform/physics/Rigidbody.h"

using namespace cp;
using PM = GameMaster::PLAYER_MODE;

namespace {

// Speed limit for "still". A ball creeping along below this counts as resting, so a slow drift
// does not restart its clock.
constexpr float kSlow = 0.3f;       // units per second
constexpr float kLongestRest = 5;   // seconds
constexpr int kSeeds = 20;
constexpr Vec2 kPongTable{4.2f, 4.2f};
constexpr Vec2 kRink{6.3f, 3.9f};
constexpr Vec2 kPinballTable{6.4f, 3.9f};

struct TableCase {
    GAME_NAME game;
    PM players;
    int bots;
    bool demo;        // bots in the people's seats too
    Vec2 playingArea; // half extents of the surface; a ball beyond it is in a goal
};

// The test name's suffix matters: HOCKEY_4 runs with two players and no bots both as bots and as
// idle people, and without it the two names would clash, which Google Test refuses. The index in
// `info` is not read.
std::string TableCaseName(const testing::TestParamInfo<TableCase>& info) {
    const TableCase& c = info.param;
    return std::string(GameNameText(c.game)) + "_" + std::to_string(int(c.players)) + "_" + std::to_string(c.bots) +
           (c.demo ? "_bots" : "_idle");
}

// Bodies are picked by the exact name of their object, so a ball renamed in its template would
// drop out of the measurement.
bool IsTableBall(const Object& o) { return o.name == "Ball" || o.name == "Buck"; }

}  // namespace

class TableStallTest : public PartyGameFixture, public testing::WithParamInterface<TableCase> {
protected:
    TableStallTest() : PartyGameFixture(GetParam().game, *GameRegistry::Find(GetParam().game)) {}

    // The longest rest of any ball in one round.
    float LongestRest(uint64_t seed) {
        Fresh();
        const TableCase& c = GetParam();
        Seats(c.players, c.bots, GameMaster::DIFFICULTY_LEVEL::MEDIUM, c.demo);
        // Seeded before Create(), so that draws from the engine's generator while the game is
        // being made follow the seed too.
        engine.random().Seed(seed);
        Object* root = Create();
        auto* game = root->GetComponent<PartyGameMaster>();
        std::map<const Rigidbody*, float> resting;
        float longest = 0;
        // At 60 frames a second this caps a round at 4200 frames, or 70 s; a game that reports its
        // result ends the loop sooner.
        for (int frame = 0; frame < 60 * 70 && !game->Reported(); ++frame) {
            Frames(1);
            if (!game->IsPlaying()) {
                // Time outside play does not count, and a ball lying there starts from zero when
                // play goes on. The longest rest so far is kept.
                resting.clear();
                continue;
            }
            // Fetched anew each frame, since balls may come and go during a round. The pointers
            // kept in `resting` serve as keys and are not followed.
            for (Rigidbody* body : root->GetComponentsInChildren<Rigidbody>()) {
                if (!IsTableBall(body->object())) continue;
                Vec2 at = body->Position();
                // Compared with the half extents directly, which takes the table to be centred on
                // the origin: on the pong table a ball at x = 4.5 is off it.
                bool onTable = std::abs(at.x) <= c.playingArea.x && std::abs(at.y) <= c.playingArea.y;
                float& rest = resting[body];
                // One fast frame, or one off the table, sets the clock back to 0. Passing 5 s
                // therefore takes about 300 slow frames in a row.
                rest = onTable && body->Velocity().Length() < kSlow ? rest + 1.0f / 60 : 0;
                longest = std::max(longest, rest);
            }
        }
        return longest;
    }
};

TEST_P(TableStallTest, NoBallRestsForLong) {
    int stalled = 0;
    float worst = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        float rest = LongestRest(uint64_t(seed));
        worst = std::max(worst, rest);
        stalled += rest > kLongestRest ? 1 : 0;
        // EXPECT rather than ASSERT, so that one bad seed does not keep the others from running or
        // the summary from being printed.
        EXPECT_LE(rest, kLongestRest) << "seed " << seed;
    }
    std::printf("%s: %d of %d rounds with a ball at rest over %.0f s, longest rest %.1f s\n",
                TableCaseName({GetParam(), 0}).c_str(), stalled, kSeeds, kLongestRest, worst);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableStallTest,
                         testing::Values(TableCase{GAME_NAME::PONG, PM::FOUR_PLAYER, 0, true, kPongTable},
                                         TableCase{GAME_NAME::PONG, PM::TWO_PLAYER, 0, false, kPongTable},
                                         TableCase{GAME_NAME::PONG, PM::ONE_PLAYER, 3, false, kPongTable},
                                         TableCase{GAME_NAME::HOCKEY_4, PM::FOUR_PLAYER, 0, true, kRink},
                                         TableCase{GAME_NAME::HOCKEY_4, PM::TWO_PLAYER, 0, true, kRink},
                                         TableCase{GAME_NAME::HOCKEY_4, PM::TWO_PLAYER, 0, false, kRink},
                                         TableCase{GAME_NAME::HOCKEY_4, PM::ONE_PLAYER, 1, false, kRink},
                                         TableCase{GAME_NAME::PINBAL, PM::FOUR_PLAYER, 0, true, kPinballTable},
                                         TableCase{GAME_NAME::PINBAL, PM::TWO_PLAYER, 0, false, kPinballTable},
                                         TableCase{GAME_NAME::PINBAL, PM::ONE_PLAYER, 3, false, kPinballTable}),
                         TableCaseName);
