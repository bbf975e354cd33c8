/*
 * Drives the football game with simulated keys, placed balls and stepped frames, and checks kicks,
 * jumps, goals, restarts and rounds played by bots alone. The tests with seated players choose the
 * seats first, then create the game in its countdown, then run it into play; the helpers read
 * through the game pointer, so creation has to come before them. The bot tests call Create
 * directly and take the game from its Instance. The level tests play the same kind of round over
 * many seeds and compare totals, since a single round proves little.
 */
#include <gtest/gtest.h>

#include "LevelMatchup.h"
#include "PartyGameFixture.h"
#include "StillBallWatch.h"
#include "games/oddsoccer/OddSoccerBall.h"
#include "games/oddsoccer/OddSoccerGameMaster.h"
#include "games/oddsoccer/OddSoccerPlayer.h"
#include "games/oddsoccer/OddSoccerTemplate.h"
#include "platform/draw/Renderer.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = OddSoccerGameMaster::GameState;
using BallState = OddSoccerBall::State;
using FState = OddSoccerPlayer::State;

class OddSoccerTest : public PartyGameFixture {
protected:
    OddSoccerTest() : PartyGameFixture(GAME_NAME::ODDY_SOCCER, BuildOddSoccerTemplate) {}

    OddSoccerGameMaster* game = nullptr;

    void CreateInCountdown() { CreatePastGuide(game); }
    void ToPlay() {
        Seconds(2.1f);
        ASSERT_EQ(game->gameState, GS::PLAYING);
    }
    OddSoccerPlayer* Footballer(P p) const { return game->PlayerOf(p); }
    OddSoccerBall* Ball() const { return game->Ball(); }
    Rigidbody* BallBody() const { return Ball()->Body(); }
    int Score(P p) const { return game->playerScoreList.Get(p); }
    // Drops the ball into a goal from above its sensor.
    void IntoGoal(float side) {
        // A side of -1 is the left goal, at x = -8.1, and 1 is the right one. Position and
        // velocity are both overwritten, so the drop does not depend on how the ball was moving
        // before.
        BallBody()->SetPosition({side * 8.1f, -1.5f});
        BallBody()->SetVelocity({0, -3});
        Frames(10);
    }
};

TEST_F(OddSoccerTest, APressKicksAtOnceAndTheReleaseJumps) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    Seconds(1);
    OddSoccerPlayer* blue = Footballer(P::BLUE);
    ASSERT_TRUE(blue->isGrounded);
    EXPECT_TRUE(blue->LegCollider()->IsTrigger()) << "a resting leg passes through the ball";
    float restY = blue->Body()->Position().y;
    Key("Left Shift", true);
    Frames(2);
    EXPECT_TRUE(blue->LegHinge()->UseMotor());
    EXPECT_EQ(blue->LegHinge()->MotorSpeed(), blue->motorSpeed_shootingLeg) << "facing left: the leg swings clockwise";
    EXPECT_FALSE(blue->LegCollider()->IsTrigger()) << "a kicking leg strikes the ball";
    // Still inside the 0.5 s swing and with the key held, so the body must not have left the
    // ground.
    Seconds(0.3f);
    EXPECT_NEAR(blue->Body()->Position().y, restY, 0.1f) << "no jump while held";
    // About 0.6 s after the press the swing is over. The key is still down, which shows that the
    // leg's return follows the time and not the release.
    Seconds(0.3f);
    EXPECT_EQ(blue->LegHinge()->MotorSpeed(), -OddSoccerPlayer::kLegReturnSpeed) << "the leg swings back after 0.5 s";
    EXPECT_TRUE(blue->LegCollider()->IsTrigger());
    Key("Left Shift", false);
    Seconds(0.25f);
    EXPECT_GT(blue->Body()->Position().y, restY + 0.5f) << "jumped on the release";
    EXPECT_FALSE(blue->isGrounded);
    // In the air a second press kicks but the release does not jump again.
    float rising = blue->Body()->Velocity().y;
    // The upward speed was read just before this press. With no new jump, gravity can only lower
    // it within these two frames, while a second jump would push it up again.
    Key("Left Shift", true);
    Frames(1);
    Key("Left Shift", false);
    Frames(1);
    EXPECT_LT(blue->Body()->Velocity().y, rising) << "no second jump";
    Seconds(2);
    EXPECT_TRUE(blue->isGrounded) << "landed";
}

TEST_F(OddSoccerTest, AKnockedOverFootballerRightsItselfAndOneStuckInTheAirMayJumpAgain) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    OddSoccerPlayer* red = Footballer(P::RED);
    red->Body()->SetRotation(70);
    // Nothing but the footballer's own balancing acts here; it has 3 s to come back from 70 to
    // within 8 of its resting rotation.
    Seconds(3);
    EXPECT_NEAR(red->Body()->Rotation(), red->restRotation, 8);
    red->isGrounded = false;
    // The flag is cleared by hand and the timer set to zero so that the wait is measured from this
    // point: still false after 2.9 s, true again by 3.1 s.
    red->timerRevealIsGround = 0;
    Seconds(2.9f);
    EXPECT_FALSE(red->isGrounded);
    Seconds(0.2f);
    EXPECT_TRUE(red->isGrounded);
}

TEST_F(OddSoccerTest, FootballersPassThroughEachOtherAndEachSeatDrawsOnItsOwnLayer) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    std::vector<std::pair<P, Collider*>> all;
    for (P p : kAllPlayers)
        for (Collider* c : Footballer(p)->object().GetComponentsInChildren<Collider>(true)) all.push_back({p, c});
    // Twelve means an average of three colliders for each of the four footballers. Without this
    // floor, the pair loop below could pass by finding nothing to compare.
    ASSERT_GE(all.size(), 12u);
    // Starting j after i visits each pair once. Pairs within one footballer are skipped, as the
    // rule is only about different players.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            if (all[i].first != all[j].first) {
                EXPECT_TRUE(scene().physics().IsIgnoring(all[i].second, all[j].second));
            }
    Collider* ground = game->groundTrans->GetComponent<Collider>();
    for (P p : kAllPlayers) EXPECT_TRUE(scene().physics().IsIgnoring(Footballer(p)->LegCollider(), ground));
    ToPlay();
    for (P p : kAllPlayers) {
        int layer = Footballer(p)->sortingLayer;
        for (Renderer* r : Footballer(p)->object().GetComponentsInChildren<Renderer>(true))
            EXPECT_EQ(r->sortingLayer, layer) << PlayerName(p);
        for (P q : kAllPlayers)
            if (q != p) {
                EXPECT_NE(Footballer(q)->sortingLayer, layer);
            }
    }
    // One log line per seat shows that the layers were set up once for each of the four players.
    EXPECT_EQ(CountLog("SetUpSortingLayer() = 4"), 4);
}

// The ball drops straight down in the net; 5 s later it is live in the middle, the players 2 s after that.
TEST_F(OddSoccerTest, AfterAGoalTheBallIsLiveBeforeThePlayers) {
    struct Case {
        PM mode;
        float side;
        PlayerScoreList expected;
    } cases[] = {
        {PM::FOUR_PLAYER, -1, {{P::BLUE, 1}, {P::YELLOW, 1}, {P::RED, 0}, {P::GREEN, 0}}},
        {PM::TWO_PLAYER, 1, {{P::RED, 1}, {P::BLUE, 0}, {P::YELLOW, 0}, {P::GREEN, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        // Both cases run in one test, so the second needs a new start or the first one's score and
        // ball state would carry over.
        Fresh();
        Seats(c.mode, 0);
        CreateInCountdown();
        ToPlay();
        IntoGoal(c.side);
        ASSERT_EQ(Ball()->GetState(), BallState::READY);
        // The list holds all four colours even with two players, the scorers first. A left goal
        // counts for BLUE and YELLOW together in a four-player game; with two players the right
        // goal counts for RED alone.
        EXPECT_EQ(game->GetSortedPlayerScoreList(), c.expected);
        EXPECT_EQ(game->SeatOf(c.side < 0 ? P::BLUE : P::RED).scoreText->text, "1");
        for (P p : kAllPlayers)
            if (game->SeatOf(p).joined) {
                EXPECT_EQ(Footballer(p)->GetState(), FState::READY) << "everyone stops";
            }
        Vec2 in = BallBody()->Position();
        Seconds(1);
        EXPECT_NEAR(BallBody()->Position().x, in.x, 0.01f) << "it only falls";
        // This makes 5.1 s since the goal was checked: the ball is live again while the
        // footballers still wait at their starting places. The 2 s below bring it to 7.1 s, when
        // they may move.
        Seconds(4.1f);
        EXPECT_EQ(Ball()->GetState(), BallState::PLAY);
        EXPECT_LT(std::abs(BallBody()->Position().x), 0.05f) << "back in the middle";
        EXPECT_EQ(Footballer(P::BLUE)->GetState(), FState::READY);
        EXPECT_LT(Vec2::Distance(Footballer(P::BLUE)->object().Position(), Footballer(P::BLUE)->startPosition), 0.05f);
        Seconds(2);
        EXPECT_EQ(Footballer(P::BLUE)->GetState(), FState::PLAYING);
    }
}

TEST_F(OddSoccerTest, ABallOutOfPlayComesBackForNothing) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    // Whistles are counted from here, so those blown before the ball went out do not matter. One
    // is expected when it goes out and one more by the time the players are released.
    int whistles = audio().CountPlayed("whistle");
    BallBody()->SetPosition({3, 6.2f});
    BallBody()->SetVelocity({0, 6});
    Frames(5);
    for (P p : kAllPlayers) EXPECT_EQ(Score(p), 0);
    EXPECT_EQ(audio().CountPlayed("whistle"), whistles + 1);
    EXPECT_LT(BallBody()->Position().Length(), 0.3f);
    EXPECT_FALSE(Ball()->Shown()) << "out of sight for a moment";
    EXPECT_EQ(Footballer(P::RED)->GetState(), FState::READY);
    Seconds(0.6f);
    EXPECT_TRUE(Ball()->Shown());
    Seconds(1.5f);
    EXPECT_EQ(Footballer(P::RED)->GetState(), FState::PLAYING);
    EXPECT_EQ(audio().CountPlayed("whistle"), whistles + 2);
}

TEST_F(OddSoccerTest, TheBallHangsStillUntilKickOffAndAGoalInTheLastSecondsEndsOnTime) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    // A kinematic body is not pulled down by gravity, which is what keeps the ball hanging during
    // the countdown; it turns dynamic once play begins.
    EXPECT_EQ(BallBody()->Type(), BodyType::KINEMATIC);
    Seconds(1);
    EXPECT_LT(BallBody()->Position().Length(), 0.01f);
    ToPlay();
    EXPECT_EQ(BallBody()->Type(), BodyType::DYNAMIC);
    // The goal is placed so late that its 5 s restart would fall after the end of the round. The
    // round is over 4.5 s later, and the 3 s after that pass the moment the restart was due, so a
    // ball still READY shows that it was dropped.
    Seconds(56);
    IntoGoal(-1);
    Seconds(4.5f);
    ASSERT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(audio().CountPlayed("whistle_high"), 1);
    EXPECT_EQ(ReportedSeatLines(), 4);
    Seconds(3);
    EXPECT_EQ(Ball()->GetState(), BallState::READY) << "no restart after the end";
    // An unchanged count shows that the result is not reported a second time.
    EXPECT_EQ(ReportedSeatLines(), 4);
}

// Bots kick and hop on their own timers at every level; from MEDIUM up they lean their way to the ball, which never lies idle.
TEST_F(OddSoccerTest, AllBotRoundsScoreAndTheBallNeverLiesIdle) {
    int goals = 0;
    double longest = 0;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Fresh();
        AllBots(DL::MEDIUM);
        engine.random().Seed(seed);
        Create();
        game = OddSoccerGameMaster::Instance;
        StillBallWatch watch;
        // The limit is 67 s of game time at 30 frames a second, 2010 frames. It keeps a round that
        // never ends from hanging the test; the assertion after the loop then fails instead.
        for (int i = 0; i < 67 * 30 && game->gameState != GS::END_ROUND; ++i) {
            Frames(1, 1.0f / 30);
            watch.Sample(game->ballTrans->Position(), scene().clock().time, game->IsPlaying());
        }
        ASSERT_EQ(game->gameState, GS::END_ROUND);
        for (P p : kAllPlayers) goals += Score(p);
        longest = std::max(longest, watch.Longest());
    }
    // A goal gives a point to both players of a side, so the sum over the seats is twice the
    // number of goals. More than 2 after halving asks for at least three goals over the three
    // seeds.
    EXPECT_GT(goals / 2, 2);
    EXPECT_LT(longest, 10);
}

// Pairs of two levels on one pitch: the higher level's pair keeps the ball in the other half longer and scores more.
class OddSoccerLevelsTest : public OddSoccerTest, public ::testing::WithParamInterface<LevelMatchup> {};

TEST_P(OddSoccerLevelsTest, AHigherLevelPairPlaysInTheOtherHalfAndScoresMore) {
    constexpr std::array<bool, 4> kSide{true, false, true, false};  // BLUE and YELLOW, who attack the left goal
    int higher = 0, lower = 0, higherGoals = 0, lowerGoals = 0;
    // A chaotic game: fewer seeds let rounding noise decide the comparison.
    for (int seed = 1; seed <= 40; ++seed) {
        FreshBots(uint64_t(seed));
        Create(GetParam().Levels(kSide, seed));
        game = OddSoccerGameMaster::Instance;
        // Levels and Higher must get the same side table and seed, or the counts would be credited
        // to the wrong pair. Asking for BLUE tells whether the higher pair attacks the left goal.
        bool higherLeft = GetParam().Higher(kSide, P::BLUE, seed);
        for (int i = 0; i < 67 * 30 && game->gameState != GS::END_ROUND; ++i) {
            Frames(1, 1.0f / 30);
            // Frames outside play, such as the wait after a goal, would only count where the ball
            // happens to rest.
            if (!game->IsPlaying()) continue;
            // The ball is in the half a pair attacks when both flags agree. If the higher pair
            // attacks the right goal and the ball is at x = 3, both are false and the frame counts
            // for the higher pair.
            bool inLeftHalf = game->ballTrans->Position().x < 0;
            (inLeftHalf == higherLeft ? higher : lower) += 1;
        }
        ASSERT_EQ(game->gameState, GS::END_ROUND);
        for (P p : kAllPlayers) (GetParam().Higher(kSide, p, seed) ? higherGoals : lowerGoals) += Score(p);
    }
    // The higher pair needs over 5 % more frames, so a near tie fails; for goals any lead is
    // enough.
    EXPECT_GT(higher, lower * 1.05) << "frames in the other half: higher " << higher << ", lower " << lower;
    EXPECT_GT(higherGoals, lowerGoals) << "goals: higher " << higherGoals << ", lower " << lowerGoals;
}

INSTANTIATE_TEST_SUITE_P(Levels, OddSoccerLevelsTest,
                         ::testing::Values(LevelMatchup{DL::MEDIUM, DL::EASY}, LevelMatchup{DL::HARD, DL::MEDIUM}));
