#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "PartyGameFixture.h"
#include "games/common/PartyGameMaster.h"
#include "games/funbowman/FunBowManTemplate.h"
#include "games/fungun/FunGunTemplate.h"
#include "games/stickmanarchery/StickmanArcheryTemplate.h"
#include "games/stickmanwarriors/StickmanWarriorTemplate.h"

using namespace cp;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = PartyGameMaster::GameState;

namespace {

struct FighterGame {
    GAME_NAME name;
    Template build;
    const char* shot;  // the sound of a shot, and of a hit on a rival ("" where there is none)
    const char* hit;
};

const FighterGame kGames[] = {
    {GAME_NAME::FUN_GUN, BuildFunGunTemplate, "ak47", ""},
    {GAME_NAME::FUN_BOWNMAN, BuildFunBowManTemplate, "shoot", "hurt"},
    {GAME_NAME::STICK_ARCHERY, BuildStickmanArcheryTemplate, "shoot", "hitted"},
    {GAME_NAME::STICK_WARRIOR, BuildStickmanWarriorTemplate, "", ""},
};

}  // namespace

// The figures the bot levels are judged by: whole all-bot rounds over 20 seeds at each level, kills
// per round and, where a shot can be told from a hit, hits per shot. A measurement, run by hand:
//   cornerparty_tests --gtest_also_run_disabled_tests --gtest_filter='*FighterBotFigures*'
class FighterBotFigures : public PartyGameFixture, public ::testing::WithParamInterface<FighterGame> {
protected:
    FighterBotFigures() : PartyGameFixture(GetParam().name, GetParam().build) {}
};

TEST_P(FighterBotFigures, DISABLED_KillsAndHitsPerLevelOverTwentySeeds) {
    const FighterGame& g = GetParam();
    for (DL level : {DL::EASY, DL::MEDIUM, DL::HARD}) {
        int kills = 0, shots = 0, hits = 0;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            Fresh();
            AllBots(level);
            gm->gameMode = GM::GAME_MODE::TOURNAMENT;
            engine.random().Seed(seed);
            int shotsBefore = *g.shot ? audio().CountPlayed(g.shot) : 0;
            int hitsBefore = *g.hit ? audio().CountPlayed(g.hit) : 0;
            auto* game = Create()->GetComponent<PartyGameMaster>();
            for (int i = 0; i < 90 * 30 && game->gameState != GS::END_ROUND; ++i) Frames(1, 1.0f / 30);
            ASSERT_EQ(game->gameState, GS::END_ROUND);
            for (PLAYER p : kAllPlayers) kills += game->playerScoreList.Get(p);
            if (*g.shot) shots += audio().CountPlayed(g.shot) - shotsBefore;
            if (*g.hit) hits += audio().CountPlayed(g.hit) - hitsBefore;
        }
        std::printf("%s %s: kills/round %.2f", std::string(GameNameText(g.name)).c_str(), DifficultyText(level),
                    kills / 20.0);
        if (*g.hit) std::printf(", hits/shot %.3f (%d of %d)", shots ? double(hits) / shots : 0.0, hits, shots);
        std::printf("\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Fighters, FighterBotFigures, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(GameNameText(info.param.name)); });
