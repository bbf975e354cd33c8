#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <map>
#include <string>

#include "TankFixture.h"
#include "games/bouncytank/BouncyTankTemplate.h"
#include "games/minitank/MiniTankTemplate.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

using namespace cp;
using GS = TankArenaMaster::GameState;
using Level = GameMaster::DIFFICULTY_LEVEL;

namespace {

// Stuck: a tank that holds its button to drive and gets nowhere for longer
// than a bot ever holds a drive (a jam against another tank lasts until then),
// or one that never leaves a spot. Turning on the spot between tries is the
// game: a bot in a spot walled on several sides may turn and try for a while.
constexpr float kStillDistance = 0.3f;
constexpr double kWedgedSeconds = 4.5;
constexpr double kStillSeconds = 30;
// The most objects a round may hold at any time: tanks, wrecks, marks, shots, effects.
constexpr size_t kMostObjects = 600;
constexpr int kArenas = 4;
constexpr int kSeeds[] = {1, 2, 3};

struct SoakCase {
    GAME_NAME game;
    Template build;
    Level level;
};

}  // namespace

// Whole rounds with four bots, one per arena and seed, through the driver.
class TankSoakTest : public TankFixture, public ::testing::WithParamInterface<SoakCase> {
protected:
    TankSoakTest() : TankFixture(GetParam().game, GetParam().build) {}

    struct Watch {
        Vec2 anchor;
        double since;
        Vec2 driveFrom;
        double drivingSince = -1;
        Handle<Object> who;  // a tank made later at a freed address is another tank
    };
    struct Stats {
        double still = 0, wedged = 0;
        size_t objects = 0;
        int respawns = 0, killedWithinTwoSeconds = 0, killedInGrace = 0;
    };
    // A tank made after the round began: how long it lived.
    static void CountRespawn(const OneButtonTank& tank, double born, double now, Stats& s) {
        if (tank.state != OneButtonTank::State::DIED) return;
        s.killedWithinTwoSeconds += now - born < 2 ? 1 : 0;
        s.killedInGrace += now - born < OneButtonTank::kRespawnGrace ? 1 : 0;
    }

    // Starts the game and, before its first frame, picks the arena as a tap would.
    TankArenaMaster* Begin(int arena) {
        PlayThroughDriver();
        for (int i = 0; i < 200 && !Game(); ++i) Frames(1);
        auto* m = Master<TankArenaMaster>();
        if (m) m->HandleMapSelectButtonClick(arena);
        return m;
    }

    static void Track(Watch& w, const OneButtonTank& tank, Vec2 at, double now, Stats& s) {
        if (Vec2::Distance(at, w.anchor) > kStillDistance) w.anchor = at, w.since = now;
        s.still = std::max(s.still, now - w.since);
        if (tank.movementState != OneButtonTank::MovementState::MOVE) {
            w.drivingSince = -1;
            return;
        }
        if (w.drivingSince < 0 || Vec2::Distance(at, w.driveFrom) > kStillDistance) w.driveFrom = at, w.drivingSince = now;
        s.wedged = std::max(s.wedged, now - w.drivingSince);
    }

    Stats PlayRound(TankArenaMaster* m) {
        std::map<const Object*, Watch> watches;
        std::vector<std::pair<Handle<OneButtonTank>, double>> respawned;
        Stats s;
        double playingSince = -1;
        for (int frame = 0; frame < 60 * 90 && m->gameState != GS::END_ROUND; ++frame) {
            Frames(1);
            double now = scene().clock().time;
            s.objects = std::max(s.objects, scene().ObjectCount());
            if (m->IsPlaying() && playingSince < 0) playingSince = now;
            // Tanks first seen in play came back after a death; the first ones came before.
            for (auto& h : m->livePlayers) {
                auto* tank = ComponentOf<OneButtonTank>(h);
                bool known = std::any_of(respawned.begin(), respawned.end(), [&](auto& r) { return r.first == tank; });
                if (tank && !known) respawned.push_back({tank, playingSince >= 0 ? now : -1});
            }
            for (auto& [tank, born] : respawned)
                if (tank && tank->state == OneButtonTank::State::DIED && born >= 0) {
                    CountRespawn(*tank, born, now, s);
                    born = -2;  // counted once
                }
            for (auto& h : m->livePlayers) {
                auto* tank = ComponentOf<OneButtonTank>(h);
                if (!tank || !tank->IsPlaying()) continue;
                Vec2 at = h->Position();
                auto [it, fresh] = watches.try_emplace(h.Get(), Watch{at, now, at, -1, h});
                if (!fresh && it->second.who != h) it->second = Watch{at, now, at, -1, h};
                Track(it->second, *tank, at, now, s);
            }
        }
        s.respawns = int(std::count_if(respawned.begin(), respawned.end(), [](auto& r) { return r.second != -1; }));
        return s;
    }
};

TEST_P(TankSoakTest, EveryArenaPlaysToTheEndWithNoStuckTankAndNothingLeftBehind) {
    AllBots(GetParam().level);
    Frames(5);
    size_t objects = scene().ObjectCount();
    int rounds = 0, allKills = 0, respawns = 0, spawnKills = 0;
    for (int arena = 0; arena < kArenas; ++arena)
        for (int seed : kSeeds) {
            SCOPED_TRACE("arena " + std::to_string(arena) + " seed " + std::to_string(seed));
            engine.random().Seed(uint64_t(seed));
            TankArenaMaster* m = Begin(arena);
            ASSERT_NE(m, nullptr);
            Stats s = PlayRound(m);
            ASSERT_EQ(m->gameState, GS::END_ROUND);
            EXPECT_EQ(m->mapIndexSelected, arena);
            EXPECT_LT(s.wedged, kWedgedSeconds);
            EXPECT_LT(s.still, kStillSeconds);
            s.objects -= objects;  // the round's own, not the menus'
            EXPECT_LT(s.objects, kMostObjects);
            EXPECT_EQ(reports, ++rounds);
            EXPECT_EQ(s.killedInGrace, 0) << "a tank back at its start can't be hit at once";
            respawns += s.respawns;
            spawnKills += s.killedWithinTwoSeconds;
            int kills = 0;
            for (auto& [seat, score] : m->playerScoreList) kills += score;
            allKills += kills;
            std::printf("%s %s arena %d seed %d: kills %d, longest still %.1f s, longest wedged %.2f s, most objects %zu\n",
                        GameNameText(GetParam().game), DifficultyText(GetParam().level), arena, seed, kills, s.still,
                        s.wedged, s.objects);
            // The round's leftovers go with the game.
            gm->EndGames();
            Frames(3);
            EXPECT_EQ(scene().ObjectCount(), objects);
        }
    std::printf("%s %s: %d of %d respawned tanks killed within 2 s\n", GameNameText(GetParam().game),
                DifficultyText(GetParam().level), spawnKills, respawns);
    EXPECT_EQ(repeatedReports, 0);
    EXPECT_GT(allKills, kArenas) << "bots that hardly ever hit anything";
}

INSTANTIATE_TEST_SUITE_P(Rounds, TankSoakTest,
                         ::testing::Values(SoakCase{GAME_NAME::MINI_TANK, BuildMiniTankTemplate, Level::EASY},
                                           SoakCase{GAME_NAME::MINI_TANK, BuildMiniTankTemplate, Level::MEDIUM},
                                           SoakCase{GAME_NAME::MINI_TANK, BuildMiniTankTemplate, Level::HARD},
                                           SoakCase{GAME_NAME::BOUNCY_TANK, BuildBouncyTankTemplate, Level::EASY},
                                           SoakCase{GAME_NAME::BOUNCY_TANK, BuildBouncyTankTemplate, Level::MEDIUM},
                                           SoakCase{GAME_NAME::BOUNCY_TANK, BuildBouncyTankTemplate, Level::HARD}),
                         [](const ::testing::TestParamInfo<SoakCase>& info) {
                             return std::string(GameNameText(info.param.game)) + "_" + DifficultyText(info.param.level);
                         });
