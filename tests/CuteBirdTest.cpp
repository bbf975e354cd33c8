/*
 * Plays rounds of the bird game in a stepped engine and checks flaps, borders, gems, deaths, round
 * end and bots. Most tests call CreateInCountdown, which sets the game pointer, then ToPlay, which
 * waits for play and nearly stops the people's birds; after that they place birds by hand, press
 * seat keys and step time. Tests that go through the driver fetch the game from its Instance
 * instead. The last suite plays whole bot rounds with two levels in one arena and compares their
 * gems.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LevelMatchup.h"
#include "PartyGameFixture.h"
#include "games/cutebird/Bird.h"
#include "games/cutebird/CuteBirdGameMaster.h"
#include "games/cutebird/CuteBirdTemplate.h"
#include "games/cutebird/Gem.h"
#include "games/flapcore/FlapHud.h"
#include "platform/core/Scene.h"
#include "platform/input/SeatKeys.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = CuteBirdGameMaster::GameState;

class CuteBirdTest : public PartyGameFixture {
protected:
    CuteBirdTest() : PartyGameFixture(GAME_NAME::CUTE_BIRD, BuildCuteBirdTemplate) {}

    CuteBirdGameMaster* game = nullptr;

    void CreateInCountdown(PM mode = PM::FOUR_PLAYER, int bots = 0) {
        Seats(mode, bots);
        CreateInCountdownOf(game, 0.4f);
    }
    // Into play with no gems but those a test makes, the people's birds
    // falling so slowly that they stay where they are.
    void ToPlay() {
        game->gems.createTime = 1e6f;
        // Bounded to 180 frames, 3 s, so that a countdown that never ends fails at the assertion
        // below instead of hanging.
        for (int i = 0; i < 180 && !game->IsPlaying(); ++i) Frames(1);
        ASSERT_EQ(game->gameState, GS::PLAYING);
        // Gravity is scaled down rather than set to zero, which keeps its sign and so the side the
        // bird falls to. Bots keep their full gravity, and so does a bird made later, such as one
        // that comes back after a death.
        for (P p : kAllPlayers)
            if (Bird* bird = BirdOf(p); bird && !bird->isBOT) Body(p)->SetGravityScale(Body(p)->GravityScale() * 1e-3f);
        Frames(1);
    }
    Bird* BirdOf(P p) const { return game->BirdOf(p); }
    Rigidbody* Body(P p) const { return BirdOf(p)->GetComponent<Rigidbody>(); }
    void Put(P p, Vec2 at, Vec2 velocity = {}) {
        Body(p)->SetPosition(at);
        Body(p)->SetVelocity(velocity);
    }
    void Press(P p) {
        // The seat table is indexed by the player's number, so its rows must stand in the order of
        // PLAYER.
        std::string key(SeatKeys::Table()[size_t(p)].button);
        Key(key, true);
        Frames(1);
        Key(key, false);
    }
    // The velocity a press gives, read one step after it.
    Vec2 FlapVelocity(P p) {
        Press(p);
        Frames(1);
        return Body(p)->Velocity();
    }
    Object* GemAt(Vec2 at) {
        game->CreateGem();
        // The new gem is taken to be the game object's last child, so nothing may be added to the
        // game between the two calls. It is moved before a frame runs and so cannot be collected
        // where it was first made.
        Object* gem = game->object().Children().back();
        gem->SetPosition(at);
        return gem;
    }
    int Score(P p) const { return game->playerScoreList.Get(p); }
};

TEST_F(CuteBirdTest, EachSeatsBirdFallsToItsSideAndFirstFlapsTowardsTheMiddleOfItsHalf) {
    CreateInCountdown();
    const struct {
        P seat;
        const char* name;
        Vec2 scale;
        // Only the sign counts: the flap's x is multiplied by it, so one comparison serves both
        // directions. For BLUE, -2 times -1 gives 2, which is more than 1.
        float firstFlapX;
    } seats[] = {{P::BLUE, "Blue Bird", {1, 1}, -1},
                 {P::RED, "Red Bird", {-1, -1}, 1},
                 {P::YELLOW, "Yellow Bird", {1, -1}, -1},
                 {P::GREEN, "Green Bird", {-1, 1}, 1}};
    for (auto& s : seats) {
        Bird* bird = BirdOf(s.seat);
        ASSERT_NE(bird, nullptr);
        EXPECT_EQ(bird->object().name, s.name);
        EXPECT_EQ(bird->object().LocalScale(), s.scale);
        EXPECT_EQ(bird->isGravityDown, FlapHud::FallSign(s.seat) > 0);
        EXPECT_EQ(Body(s.seat)->GravityScale() > 0, bird->isGravityDown);
        EXPECT_EQ(bird->object().Position(), game->playerPoints[size_t(s.seat)]->Position());
        EXPECT_EQ(Body(s.seat)->Type(), BodyType::STATIC) << "still through the countdown";
    }
    Press(P::BLUE);
    Frames(2);
    EXPECT_EQ(Body(P::BLUE)->Velocity(), Vec2()) << "no flap before play";

    ToPlay();
    for (auto& s : seats) {
        // A flap must replace the velocity, not add to it. Added to 9, the flap of a seat with
        // fall sign 1 would break the upper limit of 6, and that of a seat with sign -1 would end
        // below the lower limit of 1.
        Body(s.seat)->SetVelocity({-7, 9});  // whatever it was doing is forgotten
        Vec2 v = FlapVelocity(s.seat);
        EXPECT_GT(v.x * s.firstFlapX, 1) << s.name;
        EXPECT_GT(v.y * FlapHud::FallSign(s.seat), 1) << s.name << " flaps against its gravity";
        EXPECT_LT(v.y * FlapHud::FallSign(s.seat), 6) << s.name << " from rest";
    }
    EXPECT_GE(audio().CountPlayed("fly"), 4);
}

TEST_F(CuteBirdTest, ASideBorderTurnsTheBirdAndItsPicture) {
    CreateInCountdown();
    ToPlay();
    // These two start with opposite x scales, 1 and -1, so both starting directions are tried at
    // both borders.
    for (P p : {P::BLUE, P::RED}) {
        Bird* bird = BirdOf(p);
        // At 5 units a second the bird would cover 1.5 units in 0.3 s and reach -9.3, so it must
        // meet the border on the way.
        Put(p, {-7.8f, 0}, {-5, 0});
        Seconds(0.3f);
        EXPECT_LT(bird->object().LocalScale().x, 0) << PlayerName(p) << " mirrored to face right";
        EXPECT_GT(FlapVelocity(p).x, 1) << PlayerName(p) << " flaps right after the left border";
        Put(p, {7.8f, 0}, {5, 0});
        Seconds(0.3f);
        EXPECT_GT(bird->object().LocalScale().x, 0) << PlayerName(p);
        EXPECT_LT(FlapVelocity(p).x, -1) << PlayerName(p) << " flaps left after the right border";
        Put(p, {0, 0});
    }
}

TEST_F(CuteBirdTest, AGemScoresOnceEvenForTwoBirdsAtOnce) {
    CreateInCountdown();
    ToPlay();
    Put(P::BLUE, {1, 1});
    Put(P::GREEN, {1, 1});
    // A handle turns false when its object is destroyed, so it can still be asked after the gem
    // has gone; a plain pointer could not.
    Handle<Object> gem = GemAt({1, 1});
    Seconds(0.2f);
    EXPECT_FALSE(gem) << "taken and gone";
    EXPECT_EQ(Score(P::BLUE) + Score(P::GREEN), 1);
    EXPECT_EQ(audio().CountPlayed("collect"), 1);
    // Which of the two birds gets the gem is left open; the rest of the test follows whichever
    // did.
    P taker = Score(P::BLUE) ? P::BLUE : P::GREEN;
    EXPECT_EQ(game->SeatOf(taker).scoreText->text, "1");
    EXPECT_GT(game->SeatOf(taker).scoreText->object().Parent()->LocalScale().x, 1.0f) << "its score pulses";
    Seconds(1);
    EXPECT_FLOAT_EQ(game->SeatOf(taker).scoreText->object().Parent()->LocalScale().x, 1.0f);
}

TEST_F(CuteBirdTest, GemsComeAboutOnceASecondAndPulse) {
    CreateInCountdown();
    ToPlay();
    game->gems.createTime = 1;
    // ToPlay had put the next gem out of reach, so the interval is set back to a second and the
    // timer restarted for the ten seconds measured here.
    game->gems.createTimer = 0;
    for (P p : kAllPlayers) Put(p, {0, -30});  // out of the way
    // Static bodies stay where they were put, so no bird drifts back and takes a gem that is to be
    // counted.
    for (P p : kAllPlayers) Body(p)->SetType(BodyType::STATIC);
    Seconds(10);
    std::vector<Gem*> gems = game->object().GetComponentsInChildren<Gem>();
    EXPECT_GE(gems.size(), 8u);
    EXPECT_LE(gems.size(), 13u);
    // Both start outside the expected range of about 1 to 1.5, so the first frame replaces them.
    // The 60 frames, one second, must then show both ends of the pulse.
    float smallest = 9, largest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        float s = gems[0]->object().LocalScale().x;
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
    }
    EXPECT_LT(smallest, 1.05f);
    EXPECT_GT(largest, 1.45f);
    for (Gem* gem : gems) {
        Vec2 at = gem->object().Position();
        EXPECT_LE(std::abs(at.x), 8);
        EXPECT_LE(std::abs(at.y), 3);
        EXPECT_EQ(gem->object().name, "Gem");
    }
}

TEST_F(CuteBirdTest, ASpikeKillsAndTheSeatFliesAgainThreeSecondsLater) {
    CreateInCountdown();
    ToPlay();
    Bird* blue = BirdOf(P::BLUE);
    Handle<Object> dead = &blue->object();
    Put(P::BLUE, {0, -4.2f});
    Seconds(0.2f);
    EXPECT_EQ(blue->GetState(), Bird::State::DIED);
    EXPECT_EQ(game->BirdOf(P::BLUE), nullptr);
    EXPECT_FALSE(game->SeatOf(P::BLUE).control->ActiveSelf()) << "a dead bird's button goes";
    EXPECT_EQ(audio().CountPlayed("die"), 1);
    Seconds(0.6f);
    EXPECT_FALSE(dead) << "shrunk away";
    // This makes 2.9 s since the bird was put on the spike, just short of its return; the 0.2 s
    // further on takes it to 3.1 s.
    Seconds(2.1f);
    EXPECT_EQ(game->BirdOf(P::BLUE), nullptr);
    Seconds(0.2f);
    Bird* again = game->BirdOf(P::BLUE);
    ASSERT_NE(again, nullptr) << "back 3 s after its death";
    EXPECT_EQ(again->GetState(), Bird::State::PLAYING);
    Vec2 start = game->playerPoints[0]->Position();
    EXPECT_FLOAT_EQ(again->object().Position().x, start.x) << "at its start point, falling at once";
    // The new bird has full gravity and has already fallen for about a tenth of a second, hence
    // the wide tolerance in y but not in x.
    EXPECT_NEAR(again->object().Position().y, start.y, 0.6f);
    EXPECT_TRUE(game->SeatOf(P::BLUE).control->ActiveSelf());
    EXPECT_GT(std::abs(FlapVelocity(P::BLUE).x), 1) << "and its button flaps it";
}

TEST_F(CuteBirdTest, NoBirdComesBackAfterTheRoundIsOver) {
    CreateInCountdown();
    ToPlay();
    // RED dies shortly after 57.7 s of a 60 s round, so its return would fall due near 60.7 s,
    // after the end. The later waits run to about 62.4 s, well past that moment.
    Seconds(57.7f);
    ASSERT_EQ(game->gameState, GS::PLAYING);
    Put(P::RED, {0, 4.2f});
    Seconds(0.2f);
    EXPECT_EQ(BirdOf(P::RED), nullptr);
    Seconds(2.5f);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(BirdOf(P::BLUE)->GetState(), Bird::State::READY);
    int flaps = audio().CountPlayed("fly");
    Press(P::BLUE);
    EXPECT_EQ(audio().CountPlayed("fly"), flaps) << "no flap after the end";
    Seconds(2);
    EXPECT_EQ(BirdOf(P::RED), nullptr);
    EXPECT_EQ(ReportedSeatLines(), 4);
}

TEST_F(CuteBirdTest, FullRoundThroughTheDriver) {
    Seats(PM::ONE_PLAYER, 3);
    PlayThroughDriver();
    Seconds(1.3f);
    // The driver creates the game here, so the pointer has to be fetched before anything uses it.
    game = CuteBirdGameMaster::Instance;
    ASSERT_NE(game, nullptr);
    Seconds(0.5f);
    EXPECT_EQ(game->topTimerText->text, "60");
    EXPECT_EQ(game->bottomTimerText->text, "60");
    Seconds(2);
    ASSERT_EQ(game->gameState, GS::PLAYING);
    EXPECT_TRUE(PauseButtonAtRight());
    for (P p : {P::RED, P::YELLOW, P::GREEN}) EXPECT_FALSE(game->SeatOf(p).control->ActiveSelf()) << "bots have no button";
    EXPECT_TRUE(game->SeatOf(P::BLUE).control->ActiveSelf());
    // Counted from the return of PlayThroughDriver, play is on at 3.8 s and still on at 61.3 s,
    // and the round is over by 63.8 s.
    Seconds(57.5f);
    EXPECT_EQ(game->gameState, GS::PLAYING);
    Seconds(2.5f);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(game->topTimerText->text, "0");
    EXPECT_EQ(ReportedSeatLines(), 4);
    EXPECT_EQ(device().vibrations.size(), 1u);
    EXPECT_EQ(audio().CountPlayed("victory"), 2) << "at the end of the sub-round and of the round";
    int gems = 0;
    for (P p : kAllPlayers) gems += game->playerScoreList.Get(p);
    EXPECT_GT(gems, 0) << "the bots found some gems";
    Press(P::BLUE);
    Seconds(3);
    EXPECT_EQ(ReportedSeatLines(), 4) << "once";
}

TEST_F(CuteBirdTest, BirdsPassThroughEachOther) {
    CreateInCountdown();
    Collider* blue = BirdOf(P::BLUE)->GetComponent<Collider>();
    // Without these ignored pairs, two birds put on one point, as in the gem test, would push each
    // other apart.
    for (P p : {P::RED, P::YELLOW, P::GREEN})
        EXPECT_TRUE(scene().physics().IsIgnoring(blue, BirdOf(p)->GetComponent<Collider>())) << PlayerName(p);
}

TEST_F(CuteBirdTest, ABotFlapsEveryThreeToEightTenthsOfASecond) {
    CreateInCountdown(PM::ONE_PLAYER, 1);
    ToPlay();
    // Only the difference counts, as the bot may have flapped before. BLUE is never pressed, so
    // the sounds that follow are RED's.
    int before = audio().CountPlayed("fly");
    Body(P::RED)->SetGravityScale(0);
    Seconds(10);
    int flaps = audio().CountPlayed("fly") - before;
    // Ten seconds at 0.8 s a flap give 12.5 flaps, at 0.3 s 33.3, hence the limits of 12 and 34.
    EXPECT_GE(flaps, 12);
    EXPECT_LE(flaps, 34);
}

TEST_F(CuteBirdTest, AFlashMatchRedrawsTheBotsLevelWhichNeverComesOutHard) {
    // HARD is chosen before the match starts, so finding another level afterwards shows that it
    // was drawn again.
    Seats(PM::ONE_PLAYER, 3, DL::HARD);
    PlayThroughDriver();
    Seconds(2);
    EXPECT_NE(gm->difficultyLevel, DL::HARD);
}

// Birds of two levels in one arena, each level on a downward and an upward seat.
class CuteBirdLevelsTest : public CuteBirdTest, public ::testing::WithParamInterface<LevelMatchup> {
protected:
    // Gems taken by each level over the seeds, higher first.
    std::pair<int, int> Gems(int seeds) {
        // Levels and Higher must get the same sides and seed, or gems would be credited to the
        // wrong level.
        constexpr std::array<bool, 4> kSide{true, true, false, false};  // BLUE and RED
        std::pair<int, int> sum;
        for (int seed = 1; seed <= seeds; ++seed) {
            FreshBots(uint64_t(seed));
            Create(GetParam().Levels(kSide, seed));
            game = CuteBirdGameMaster::Instance;
            // Up to 66 s in steps of a thirtieth, room for the countdown and a 60 s round; a round
            // that never ends fails the check below.
            for (int i = 0; i < 66 * 30 && game->gameState != GS::END_ROUND; ++i) Frames(1, 1.0f / 30);
            EXPECT_EQ(game->gameState, GS::END_ROUND);
            for (P p : kAllPlayers) (GetParam().Higher(kSide, p, seed) ? sum.first : sum.second) += Score(p);
        }
        return sum;
    }
};

TEST_P(CuteBirdLevelsTest, AHigherLevelTakesMoreGems) {
    auto [higher, lower] = Gems(8);
    // With 100 gems for the lower level the higher one needs more than 130. Summing eight rounds
    // keeps a single lucky one from deciding.
    EXPECT_GT(higher, lower * 1.3) << "higher " << higher << ", lower " << lower;
}

INSTANTIATE_TEST_SUITE_P(Levels, CuteBirdLevelsTest,
                         ::testing::Values(LevelMatchup{DL::MEDIUM, DL::EASY}, LevelMatchup{DL::HARD, DL::MEDIUM}));
