/*
 * Plays rounds of the dino game in a stepped engine and checks jumps, scoring, deaths, the course
 * and the bots. CreateInCountdown sets the game pointer and must come first; ToPlay then steps
 * into play, and QuietLevel empties the course so that a test can place its own obstacles. Hover
 * and Park hold dinos still while the level slides past them. Where chance is involved, tests seed
 * the engine or draw many times and check ranges or sums.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "PartyGameFixture.h"
#include "games/fartydino/Dino.h"
#include "games/fartydino/FartyDinoGameMaster.h"
#include "games/fartydino/FartyDinoTemplate.h"
#include "games/fartydino/Level.h"
#include "games/flapcore/FlapHud.h"
#include "platform/core/Scene.h"
#include "platform/input/SeatKeys.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = FartyDinoGameMaster::GameState;

class FartyDinoTest : public PartyGameFixture {
protected:
    FartyDinoTest() : PartyGameFixture(GAME_NAME::FARTY_DINO, BuildFartyDinoTemplate) {}

    FartyDinoGameMaster* game = nullptr;

    // Created and in the countdown, the dinos placed.
    void CreateInCountdown(PM mode = PM::TWO_PLAYER, int bots = 0, DL level = DL::MEDIUM) {
        Seats(mode, bots, level);
        CreateInCountdownOf(game, 0.4f);
    }
    void ToPlay() {
        // Steps a fixed time, so on return play has already been running for a while. Tests that
        // need exact play times read the level's own clock instead.
        Seconds(2);
        ASSERT_EQ(game->gameState, GS::PLAYING);
    }
    // No more cactuses but those a test places itself.
    void QuietLevel() {
        Level* level = game->level.Get();
        // The objects are destroyed before the list that leads to them is cleared. Clearing alone
        // would not be enough, since the next pair would follow within a second and a half; the
        // huge timer holds it back. Call this after ToPlay, as the first pair comes on the first
        // frame of play.
        for (Cactus& c : level->cactusList) c.DestroySelf();
        level->cactusList.clear();
        level->cactusesSpawnTimer = 1e6f;
    }
    Dino* DinoOf(P p) const { return game->DinoOf(p); }
    Rigidbody* Body(P p) const { return DinoOf(p)->GetComponent<Rigidbody>(); }
    // The dino held where it is: no gravity, no motion.
    void Hover(P p) {
        // The body stays dynamic, so it still meets cactuses and score areas. A press would set it
        // moving again, with no gravity to bring it back.
        Body(p)->SetGravityScale(0);
        Body(p)->SetVelocity({});
    }
    // Parked off the left of the screen, out of every cactus's way.
    void Park(P p) {
        Hover(p);
        Body(p)->SetPosition({-30, 0});
    }
    void Press(P p) {
        // The seat table is indexed by the player's number, like the names in the first test.
        std::string key(SeatKeys::Table()[size_t(p)].button);
        Key(key, true);
        Frames(1);
        Key(key, false);
    }
    std::string ScoreText(P p) const { return game->SeatOf(p).scoreText->text; }
};

TEST_F(FartyDinoTest, DinosHangStillThroughTheCountdownThenFallTowardsTheirOwnSide) {
    CreateInCountdown(PM::FOUR_PLAYER);
    ASSERT_EQ(game->livePlayers.size(), 4u);
    const char* names[] = {"Blue Dino", "Red Dino", "Yellow Dino", "Green Dino"};
    for (P p : kAllPlayers) {
        Dino* dino = DinoOf(p);
        ASSERT_NE(dino, nullptr) << PlayerName(p);
        EXPECT_EQ(dino->object().name, names[int(p)]);
        EXPECT_EQ(Body(p)->Type(), BodyType::STATIC) << "still through the countdown";
        float sign = FlapHud::FallSign(p);
        // A seat with fall sign -1 has gravity scale -3 and is drawn at 3, -3.
        EXPECT_FLOAT_EQ(Body(p)->GravityScale(), 3 * sign);
        EXPECT_EQ(dino->object().LocalScale(), Vec2(3, 3 * sign)) << "drawn upside down when it falls up";
        EXPECT_EQ(dino->isFlyUp, sign > 0);
        EXPECT_EQ(ScoreText(p), "0");
    }
    Vec2 before = DinoOf(P::BLUE)->object().Position();
    Press(P::BLUE);
    Seconds(0.5f);
    // An exact comparison is right here, since a static body does not move at all.
    EXPECT_EQ(DinoOf(P::BLUE)->object().Position(), before) << "no jump before play";

    ToPlay();
    Seconds(0.3f);
    for (P p : kAllPlayers) {
        EXPECT_EQ(Body(p)->Type(), BodyType::DYNAMIC);
        EXPECT_EQ(DinoOf(p)->GetState(), Dino::State::PLAYING);
        // Multiplying by the fall sign lets one limit serve both sides: a dino at y 4 with sign -1
        // gives -4, just as one at y -4 with sign 1 does.
        EXPECT_LT(DinoOf(p)->object().Position().y * FlapHud::FallSign(p), -3.5f) << PlayerName(p) << " fell to its side";
    }
    EXPECT_TRUE(PauseButtonAtRight());
    EXPECT_EQ(audio().CountPlayed("go"), 1);
    EXPECT_EQ(audio().music, "music");
}

TEST_F(FartyDinoTest, APressJumpsAgainstTheSeatsGravity) {
    CreateInCountdown(PM::FOUR_PLAYER);
    ToPlay();
    QuietLevel();
    Seconds(0.2f);
    for (P p : kAllPlayers) {
        Press(p);
        // One step of gravity after the jump at most.
        EXPECT_NEAR(Body(p)->Velocity().y, 10 * FlapHud::FallSign(p), 0.7f) << PlayerName(p);
        EXPECT_EQ(Body(p)->Velocity().x, 0);
        EXPECT_TRUE(DinoOf(p)->FartVfx->ActiveSelf()) << "the puff shows";
    }
}

TEST_F(FartyDinoTest, AGapScoresWhenTheDinoLeavesItsScoreArea) {
    CreateInCountdown(PM::ONE_PLAYER, 1);
    ToPlay();
    QuietLevel();
    Dino* blue = DinoOf(P::BLUE);
    Hover(P::BLUE);
    Vec2 at = blue->object().Position();
    // A wide gap right ahead, centred on the dino: it slides past without touching.
    game->level->gapSize = 6;
    // The level moves 4 units a second, so the gap's centre reaches the dino after 0.5 s. At 0.6 s
    // it is 0.4 units past, with the dino still inside the score area; at 1.2 s it is 2.8 units
    // past and the dino has left it.
    game->level->CreateCactusesObstacle(at.x + 2, at.y);
    Seconds(0.6f);  // the score strip reaches the dino
    EXPECT_EQ(blue->GetScore(), 0) << "entering does not score";
    Seconds(0.6f);
    EXPECT_EQ(blue->GetScore(), 1) << "leaving does";
    EXPECT_EQ(ScoreText(P::BLUE), "1");
    EXPECT_EQ(blue->GetState(), Dino::State::PLAYING);
    Seconds(1);
    EXPECT_EQ(blue->GetScore(), 1) << "once";
}

TEST_F(FartyDinoTest, ACactusKillsAndTheRoundEndsTwoSecondsAfterTheLastDeath) {
    CreateInCountdown(PM::TWO_PLAYER);
    ToPlay();
    QuietLevel();
    for (P p : {P::BLUE, P::RED}) Hover(p);
    Dino* blue = DinoOf(P::BLUE);
    // Set by hand so that the death has a score to hand on: the 3 must turn up in the score list
    // and in the end-of-round log.
    blue->score = 3;
    Handle<Object> blueObj = &blue->object();
    Vec2 at = blue->object().Position();
    game->level->gapSize = 2;
    // The gap of 2 is centred 3 above BLUE and so runs from 2 to 4 above it, which leaves the
    // bottom cactus in BLUE's way. From 1.5 units off at 4 a second it arrives in under 0.4 s.
    game->level->CreateCactusesObstacle(at.x + 1.5f, at.y + 3);  // the bottom one in its way
    Body(P::RED)->SetPosition({DinoOf(P::RED)->object().Position().x, at.y + 3});  // RED in the gap
    Seconds(0.5f);
    EXPECT_EQ(blue->GetState(), Dino::State::DEAD);
    EXPECT_FALSE(game->SeatOf(P::BLUE).control->ActiveSelf()) << "its button goes";
    EXPECT_TRUE(blue->GetComponent<Collider>()->IsTrigger()) << "it falls through everything";
    EXPECT_EQ(game->playerScoreList.Get(P::BLUE), 3);
    EXPECT_EQ(audio().CountPlayed("die"), 1);
    EXPECT_EQ(game->livePlayers.size(), 1u);
    Press(P::BLUE);
    EXPECT_EQ(blue->GetState(), Dino::State::DEAD) << "a dead dino's button does nothing";
    Seconds(2);
    EXPECT_FALSE(blueObj) << "removed 2 s after its death";
    EXPECT_EQ(game->gameState, GS::PLAYING) << "RED still flies";

    // Killing RED directly fixes the moment of the last death, so the 2 s delay can be checked
    // from both sides, at 1.9 s and at 2.1 s.
    DinoOf(P::RED)->Die();
    Seconds(1.9f);
    EXPECT_EQ(ReportedSeatLines(), 0);
    Seconds(0.2f);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    // Four lines although only two seats play, so the empty seats are reported too.
    EXPECT_EQ(ReportedSeatLines(), 4);
    EXPECT_EQ(CountLog("GameMaster => HandleEndRoundEvent => BLUE = 3"), 1);
    EXPECT_EQ(device().vibrations.size(), 1u);
    EXPECT_EQ(audio().CountPlayed("victory"), 1);
    EXPECT_FALSE(Shown(UIMaster::PANEL::PAUSE_CONTROL));
}

TEST_F(FartyDinoTest, ADinoRestingOnTheGroundOrTheCeilingSurvives) {
    CreateInCountdown(PM::TWO_PLAYER);
    ToPlay();
    QuietLevel();
    // Nobody presses, so both dinos have long come to rest by the end of this wait.
    Seconds(6);
    for (P p : {P::BLUE, P::RED}) {
        EXPECT_EQ(DinoOf(p)->GetState(), Dino::State::PLAYING) << PlayerName(p);
        // Taken without its sign because one dino rests low and the other high, both 4.04 from the
        // middle.
        EXPECT_NEAR(std::abs(DinoOf(p)->object().Position().y), 4.4f - 0.36f, 0.05f) << "on its edge's ground";
    }
}

TEST_F(FartyDinoTest, ADeathWhileNotPlayingChangesNothing) {
    CreateInCountdown(PM::TWO_PLAYER);
    Dino* blue = DinoOf(P::BLUE);
    blue->score = 2;
    // The death is reported by hand during the countdown. The score of 2 makes a wrongly accepted
    // report visible, as the list would then no longer hold 0.
    game->HandlePlayerDeadEvent(blue);
    EXPECT_EQ(game->livePlayers.size(), 2u);
    EXPECT_EQ(game->playerScoreList.Get(P::BLUE), 0);
}

TEST_F(FartyDinoTest, TheGapNarrowsAtFifteenThirtyFortyFiveAndSixtySeconds) {
    CreateInCountdown();
    Level* level = game->level.Get();
    // The table's limits follow from these two sizes: 5 until 15 s, anything from 3 to 5 until 30
    // s, then 3. From 45 s the gap goes below the minimum set here, to 2.1 and at last 1.8.
    level->minGapSize = 3;
    level->maxGapSize = 5;
    const struct {
        float seconds, low, high;
    } cases[] = {{0, 5, 5},      {14.9f, 5, 5},      {15, 3, 5},        {29.9f, 3, 5},   {30, 3, 3},
                 {44.9f, 3, 3}, {45, 2.1f, 2.1f}, {59.9f, 2.1f, 2.1f}, {60, 1.8f, 1.8f}, {200, 1.8f, 1.8f}};
    for (auto& c : cases) {
        // Between 15 and 30 s the size may vary within its limits, so each time is asked twenty
        // times.
        for (int i = 0; i < 20; ++i) {
            float gap = level->GapSizeAt(c.seconds);
            EXPECT_GE(gap, c.low - 1e-4f) << c.seconds;
            EXPECT_LE(gap, c.high + 1e-4f) << c.seconds;
        }
    }
}

TEST_F(FartyDinoTest, CactusPairsComeEveryOneAndAHalfSecondsAndLeaveOnTheLeft) {
    CreateInCountdown();
    ToPlay();
    Level* level = game->level.Get();
    // With the dinos out of reach no cactus can kill them, which would end the round before the
    // last pair is counted.
    for (P p : {P::BLUE, P::RED}) Park(p);
    ASSERT_GE(level->cactusList.size(), 2u) << "the first pair on the first frame of play";
    // A pair is stored bottom first, then top. Both references are used up before the next frame,
    // since later spawns and removals change the list.
    const Cactus& bottom = level->cactusList[0];
    const Cactus& top = level->cactusList[1];
    EXPECT_TRUE(bottom.IsBottom());
    EXPECT_FALSE(top.IsBottom());
    EXPECT_EQ(bottom.cactus->name, "cactus");
    // Play has only just begun, so the gap still has its largest size. Each cactus lies
    // CACTUS_HEIGHT beyond its edge of the gap, which adds two of them to the distance.
    EXPECT_NEAR(top.cactus->Position().y - bottom.cactus->Position().y, level->maxGapSize + 2 * Level::CACTUS_HEIGHT,
                1e-4f);
    EXPECT_EQ(bottom.cactus->LocalScale(), Vec2(2, 2));
    EXPECT_EQ(top.cactus->LocalScale(), Vec2(2, -2));
    while (level->playingTime < 5.9f) Frames(1);
    // The fifth pair is due at 6 s, so 5.9 and 6.1 s lie on either side of it. Stepping by the
    // level's play time leaves out the unknown part of ToPlay spent in play.
    EXPECT_EQ(level->GetCactusesSpawned(), 4) << "at 0, 1.5, 3 and 4.5 s";
    EXPECT_EQ(level->GetCactusesPassedCount(), 1) << "20 units at 4 per second: the first is gone after 5 s";
    while (level->playingTime < 6.1f) Frames(1);
    EXPECT_EQ(level->GetCactusesSpawned(), 5);
}

TEST_F(FartyDinoTest, TheGroundNeverEndsAlongEitherEdge) {
    CreateInCountdown();
    ToPlay();
    QuietLevel();
    for (P p : {P::BLUE, P::RED}) Hover(p);
    Level* level = game->level.Get();
    ASSERT_EQ(level->bottomGroundList.size(), 2u);
    EXPECT_EQ(level->bottomGroundList[0]->name, "ground_bottom_1");
    EXPECT_EQ(level->topGroundList[1]->LocalScale(), Vec2(1, -1));
    for (int i = 0; i < 40; ++i) {
        Seconds(1);
        for (auto* strip : {&level->bottomGroundList, &level->topGroundList}) {
            // A piece reaches half its width to either side of its position. Each screen edge, at
            // -9 and 9, must lie on some piece; it need not be the same one for both.
            bool left = false, right = false;
            for (Handle<Object>& piece : *strip) {
                float x = piece->Position().x;
                left = left || (x - Level::GROUND_WIDTH / 2 <= -9 && x + Level::GROUND_WIDTH / 2 >= -9);
                right = right || (x - Level::GROUND_WIDTH / 2 <= 9 && x + Level::GROUND_WIDTH / 2 >= 9);
            }
            EXPECT_TRUE(left && right) << "both screen edges on ground at " << i << " s";
        }
    }
}

TEST_F(FartyDinoTest, SeatsKeepTheirOrderRoundTheStartPlaces) {
    const Vec2 places[] = {{-3.6f, 0}, {-2.0f, 0}, {-0.4f, 0}, {1.2f, 0}};
    std::vector<int> turns;
    for (int seed = 1; seed <= 12; ++seed) {
        Fresh();
        // The seed goes in before the round is created, so it settles where the dinos start.
        engine.random().Seed(uint64_t(seed));
        CreateInCountdown(PM::FOUR_PLAYER);
        auto at = [&](P p) { return DinoOf(p)->object().Position(); };
        auto it = std::find_if(std::begin(places), std::end(places), [&](Vec2 v) { return (v - at(P::BLUE)).Length() < 1e-4f; });
        ASSERT_NE(it, std::end(places));
        int turn = int(it - std::begin(places));
        // The seats follow BLUE in order and wrap round: with turn 3, BLUE is at 1.2, RED at -3.6,
        // YELLOW at -2.0 and GREEN at -0.4.
        for (P p : kAllPlayers) EXPECT_LT((at(p) - places[(turn + int(p)) % 4]).Length(), 1e-4f) << PlayerName(p);
        turns.push_back(turn);
    }
    // Twelve seeds must give at least three of the four possible starts.
    EXPECT_GT(std::set<int>(turns.begin(), turns.end()).size(), 2u) << "the start place varies";
}

TEST_F(FartyDinoTest, TheTeamMarkShowsOnlyInTwoAgainstTwo) {
    // Both modes fill four seats, so the mode alone decides whether the mark shows.
    for (PM mode : {PM::FOUR_PLAYER, PM::TWO_VS_TWO}) {
        Fresh();
        CreateInCountdown(mode);
        for (P p : kAllPlayers) EXPECT_EQ(DinoOf(p)->teamIdentify->ActiveSelf(), mode == PM::TWO_VS_TWO);
    }
}

TEST_F(FartyDinoTest, BotsReactLateSoonerOnEasierLevels) {
    const struct {
        DL level;
        float low, high;
    } cases[] = {{DL::EASY, 5, 9}, {DL::MEDIUM, 10, 19}, {DL::HARD, 20, 49}};
    for (auto& c : cases) {
        float lowest = 1e9f, highest = 0;
        // The lowest and highest draws are compared for equality, so both ends must really come
        // up. HARD has 30 possible values, which is why so many draws are needed.
        for (int i = 0; i < 200; ++i) {
            float t = Dino::SlowDownAfter(engine.random(), c.level);
            EXPECT_EQ(t, std::floor(t)) << "whole seconds";
            lowest = std::min(lowest, t);
            highest = std::max(highest, t);
        }
        EXPECT_EQ(lowest, c.low);
        EXPECT_EQ(highest, c.high);
    }
    CreateInCountdown(PM::ONE_PLAYER, 3, DL::EASY);
    Dino* bot = DinoOf(P::RED);
    EXPECT_FLOAT_EQ(bot->aiDelayJumpTime, Dino::kFastReaction);
    Seconds(9);
    EXPECT_GE(bot->aiDelayJumpTime, 0.02f) << "an easy bot is slow by 9 s";
    EXPECT_LE(bot->aiDelayJumpTime, 0.025f);
}

// All-bot rounds: harder bots last longer and pass more gaps.
TEST_F(FartyDinoTest, HarderBotsLastLongerAndScoreMore) {
    // Plays one round to its end, returning the four seats' total score and, through the last
    // argument, its length on the scene's clock, countdown included.
    auto play = [this](DL level, uint64_t seed, double& length) {
        Fresh();
        engine.random().Seed(seed);
        AllBots(level);
        Create();
        // Fresh has replaced the earlier round, so the old pointer must not be used again.
        game = FartyDinoGameMaster::Instance;
        double start = scene().clock().time;
        // Bounded to 12000 frames, 200 s, so that a bot that never falls fails the check below
        // instead of hanging the test.
        for (int i = 0; i < 60 * 200 && game->gameState != GS::END_ROUND; ++i) Frames(1);
        EXPECT_EQ(game->gameState, GS::END_ROUND) << "every bot falls sooner or later";
        length = scene().clock().time - start;
        int total = 0;
        for (P p : kAllPlayers) total += game->playerScoreList.Get(p);
        return total;
    };
    double easyTime = 0, hardTime = 0;
    int easyScore = 0, hardScore = 0;
    // Both levels play the same four seeds, and only the sums are compared, so one lucky round
    // does not decide.
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        double t = 0;
        easyScore += play(DL::EASY, seed, t);
        easyTime += t;
        hardScore += play(DL::HARD, seed, t);
        hardTime += t;
    }
    EXPECT_GT(hardScore, easyScore);
    EXPECT_GT(hardTime, easyTime);
}

TEST_F(FartyDinoTest, ABotJumpsWhenItTouchesTheGround) {
    CreateInCountdown(PM::ONE_PLAYER, 1);
    ToPlay();
    QuietLevel();
    Dino* bot = DinoOf(P::RED);
    bot->autoJumpTime = 1e6f;  // only the ground makes it jump
    int touching = 0, longest = 0, touches = 0;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        // RED falls upwards and would rest at 4.04; anything above 3.99 counts as touching.
        bool atCeiling = bot->object().Position().y > 4.4f - 0.36f - 0.05f;
        // A touch is counted only on its first frame, so this must run before touching is updated.
        // Contact on frames 1, 2 and 4 gives two touches and a longest stay of 2.
        touches += atCeiling && touching == 0 ? 1 : 0;
        touching = atCeiling ? touching + 1 : 0;
        longest = std::max(longest, touching);
    }
    EXPECT_EQ(bot->GetState(), Dino::State::PLAYING);
    EXPECT_GE(touches, 3) << "it keeps coming back to the ceiling";
    // Three frames are a twentieth of a second, the longest the bot may stay before its jump
    // carries it clear.
    EXPECT_LE(longest, 3) << "and leaves it at once";
}
