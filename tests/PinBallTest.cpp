/*
 * Plays pinball rounds through the game master with the ball steered by hand. Tests choose the
 * seats, create the game in its countdown, run it into play, then place the ball through its body
 * and press real keys, and read flipper angles, scores and handles back from the game. The seats
 * have to be set before the game is created, because the game is built for them. Tests that loop
 * over cases begin each one afresh, so no score, lock or ball carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PartyGameFixture.h"
#include "games/pinball/Ball_PinBall.h"
#include "games/pinball/BallDetector.h"
#include "games/pinball/Flipper.h"
#include "games/pinball/PinBallGameMaster.h"
#include "games/pinball/PinBallTemplate.h"
#include "platform/base/SeatStyle.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "services/GoalPanel.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = PinBallGameMaster::GameState;
using FT = Flipper::TYPE;
using BD = PinBallGameMaster::BALL_DETECTOR;

namespace {

constexpr FT kAllFlippers[] = {FT::TOP_LEFT, FT::TOP_RIGHT, FT::BOTTOM_LEFT, FT::BOTTOM_RIGHT};

// The table is indexed by the enum's integer value, so its order must follow the order of
// Flipper::TYPE.
const char* Name(FT t) {
    static const char* names[] = {"TOP_LEFT", "TOP_RIGHT", "BOTTOM_LEFT", "BOTTOM_RIGHT"};
    return names[int(t)];
}

}  // namespace

class PinBallTest : public PartyGameFixture {
protected:
    // The base fixture gets the builder for the table, so creating the game in a test builds the
    // real pinball layout.
    PinBallTest() : PartyGameFixture(GAME_NAME::PINBAL, BuildPinBallTemplate) {}

    // Filled in by CreateInCountdown; the helpers below go through it and can't be called earlier.
    PinBallGameMaster* game = nullptr;

    void CreateInCountdown() { CreateInCountdownOf(game, 0.3f); }
    // Also checks that the countdown is over, since a press before play moves no flipper and later
    // checks would fail for the wrong reason. A failed ASSERT here leaves only this helper, not
    // the test that called it.
    void ToPlay() {
        Seconds(2);
        ASSERT_EQ(game->gameState, GS::PLAYING);
    }
    Flipper* Flip(FT t) const { return game->flippers[size_t(t)].Get(); }
    // The sign of the angle is dropped, so one pair of limits serves flippers whichever way they
    // turn.
    float Angle(FT t) const { return std::abs(Flip(t)->Hinge()->JointAngle()); }
    // The limits of IsUp and IsDown leave a gap: a flipper caught at 30 degrees is neither up nor
    // down, so a check made in mid-swing fails instead of passing by luck.
    bool IsUp(FT t) const { return Angle(t) > 50; }
    bool IsDown(FT t) const { return Angle(t) < 5; }
    // Looked up on each call, because a goal empties the handle and the next serve puts a
    // different object in it. Null between the two.
    Object* Ball() const { return game->currentBall.Get(); }
    Rigidbody* BallBody() const { return Ball() ? Ball()->GetComponent<Rigidbody>() : nullptr; }
    int Score(P p) const { return game->playerScoreList.Get(p); }
    // Indexed by the seat's integer value, so the keys must stay in the order of the PLAYER enum.
    static std::string KeyOf(P p) {
        static const char* keys[] = {"Left Shift", "Right Shift", "B", "P"};
        return keys[int(p)];
    }
    // Two frames follow the key change, so the game has run with the new state before the caller
    // looks.
    void Hold(P p, bool down) {
        Key(KeyOf(p), down);
        Frames(2);
    }
    // Takes four frames, two down and two up. Three taps make twelve frames, short enough to fall
    // inside one half-second spam window.
    void Tap(P p) {
        Hold(p, true);
        Hold(p, false);
    }
    // Rolls the ball into a goal mouth ("GoalLeft" at the left end).
    void IntoGoal(float side) {
        ASSERT_NE(Ball(), nullptr);
        // ParkBall may have switched this component off; a ball sent at a goal needs its normal
        // behaviour back.
        Ball()->GetComponent<Ball_PinBall>()->SetEnabled(true);
        // Side is -1 or 1 and mirrors both place and speed: -1 puts the ball at x = -6.3 moving
        // left at 4.
        BallBody()->SetPosition({side * 6.3f, 0});
        BallBody()->SetVelocity({side * 4, 0});
        Frames(6);
    }
    // Just after a flipper's spam window has begun, so a few taps fall in one window.
    void StartOfWindow(FT t) {
        // Stops at the first frame where the timer reads 0.05 or less. The limit of 60 frames
        // keeps a timer that never restarts from hanging the test.
        for (int i = 0; i < 60 && Flip(t)->timer > 0.05f; ++i) Frames(1);
    }
    // Holds the ball still where it reaches no flipper, detector or goal; it stays wherever it is put next.
    void ParkBall() {
        // Component off, no speed and no gravity together keep the ball where it is put. IntoGoal
        // turns the component back on, so a parked ball can still be scored later.
        Ball()->GetComponent<Ball_PinBall>()->SetEnabled(false);
        BallBody()->SetPosition({0, 3.4f});
        BallBody()->SetVelocity({});
        BallBody()->SetGravityScale(0);
    }
};

// Who works which flipper: a seat whose partner is away works both flippers of its end.
TEST_F(PinBallTest, EachButtonFlipsOnItsPressAndDropsOnItsReleaseTheFlippersItsSeatWorks) {
    // The right end belongs to BLUE and YELLOW, the left to RED and GREEN. With three players
    // YELLOW is present, so BLUE works one flipper, while RED also works the one of the absent
    // GREEN.
    struct Case {
        PM mode;
        P seat;
        std::vector<FT> worked;
    } cases[] = {
        {PM::TWO_PLAYER, P::BLUE, {FT::BOTTOM_RIGHT, FT::TOP_RIGHT}},
        {PM::TWO_PLAYER, P::RED, {FT::TOP_LEFT, FT::BOTTOM_LEFT}},
        {PM::FOUR_PLAYER, P::BLUE, {FT::BOTTOM_RIGHT}},
        {PM::FOUR_PLAYER, P::YELLOW, {FT::TOP_RIGHT}},
        {PM::FOUR_PLAYER, P::RED, {FT::TOP_LEFT}},
        {PM::FOUR_PLAYER, P::GREEN, {FT::BOTTOM_LEFT}},
        {PM::THREE_PLAYER, P::BLUE, {FT::BOTTOM_RIGHT}},
        {PM::THREE_PLAYER, P::RED, {FT::TOP_LEFT, FT::BOTTOM_LEFT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PlayerName(c.seat)) + " of " + std::to_string(int(c.mode)));
        Fresh();
        Seats(c.mode, 0);
        CreateInCountdown();
        auto works = [&](FT t) { return std::find(c.worked.begin(), c.worked.end(), t) != c.worked.end(); };
        for (FT t : c.worked)
            EXPECT_EQ(Flip(t)->GetComponent<ShapeRenderer>()->color, SeatStyle::Of(int(c.seat)).color)
                << Name(t) << " shows whose it is";
        Hold(c.seat, true);
        Seconds(0.2f);
        for (FT t : kAllFlippers) EXPECT_TRUE(IsDown(t)) << Name(t) << ": no flip before the round plays";
        // Released before play starts, so the press below is a new one and not a key still held
        // from the countdown.
        Hold(c.seat, false);
        ToPlay();
        ParkBall();
        Hold(c.seat, true);
        Seconds(0.15f);
        // Compares in both directions: a worked flipper must rise and the others must stay down,
        // so a button that moves too many flippers fails too.
        for (FT t : kAllFlippers) EXPECT_EQ(IsUp(t), works(t)) << Name(t) << " while held";
        Seconds(0.5f);
        for (FT t : c.worked) EXPECT_TRUE(IsUp(t)) << Name(t) << " stays up while held";
        Hold(c.seat, false);
        Seconds(0.2f);
        for (FT t : kAllFlippers) EXPECT_TRUE(IsDown(t)) << Name(t) << " after the release";
    }
}

// More than two flips in one half-second window, none of them touching the ball: four seconds locked.
TEST_F(PinBallTest, SpammingAFlipperLocksItFlashingForFourSeconds) {
    // Two taps stay within the limit and three exceed it. The last case also has three, but one of
    // them meets the ball, and that is enough to prevent the lock.
    struct Case {
        int taps;
        bool ballTouchesIt;
        bool locks;
    } cases[] = {{2, false, false}, {3, false, true}, {3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.taps) + (c.ballTouchesIt ? " taps, one on the ball" : " taps"));
        Fresh();
        Seats(PM::FOUR_PLAYER, 0);
        CreateInCountdown();
        ToPlay();
        ParkBall();
        Flipper* blue = Flip(FT::BOTTOM_RIGHT);
        StartOfWindow(FT::BOTTOM_RIGHT);
        for (int i = 0; i < c.taps; ++i) {
            // Only the last tap is made on the ball, so the earlier ones still count as misses.
            // The flipper is raised first, because the ball is dropped onto its raised face.
            if (c.ballTouchesIt && i == c.taps - 1) {
                // Onto the raised flipper's face.
                Hold(P::BLUE, true);
                // A negative scale pulls to the right, towards this flipper. It is set by hand
                // because ParkBall left the scale at zero and the ball's component off.
                BallBody()->SetGravityScale(-1);
                BallBody()->SetPosition({4.8f, -0.7f});
                BallBody()->SetVelocity({2, -3});
                Frames(6);
                Hold(P::BLUE, false);
                // Parked again at once, so the ball can't roll on into the goal and disturb the
                // lock check.
                ParkBall();
            } else {
                Tap(P::BLUE);
            }
        }
        Seconds(0.5f);
        EXPECT_EQ(blue->isLocked, c.locks);
        if (!c.locks) continue;
        EXPECT_TRUE(IsDown(FT::BOTTOM_RIGHT));
        Color blueColour = SeatStyle::Of(int(P::BLUE)).color;
        std::vector<Color> seen;
        // Twelve samples three frames apart cover 36 frames, so a white phase is caught wherever
        // in the flashing the sampling starts.
        for (int i = 0; i < 12; ++i) {
            seen.push_back(blue->GetComponent<ShapeRenderer>()->color);
            Frames(3);
        }
        EXPECT_NE(std::find(seen.begin(), seen.end(), Color::White()), seen.end()) << "flashes white";
        EXPECT_EQ(std::find(seen.begin(), seen.end(), blueColour), seen.end()) << "and not its colour";
        Hold(P::BLUE, true);
        Seconds(0.2f);
        EXPECT_TRUE(IsDown(FT::BOTTOM_RIGHT)) << "a locked flipper ignores its button";
        Hold(P::BLUE, false);
        // The timed waits since the last tap come to 0.5 + 0.2 + 3.2 = 3.9 s, and the frames run
        // for sampling and key changes carry it past four.
        Seconds(3.2f);
        EXPECT_FALSE(blue->isLocked) << "free again four seconds after it locked";
        EXPECT_EQ(blue->GetComponent<ShapeRenderer>()->color, blueColour);
        Hold(P::BLUE, true);
        Seconds(0.15f);
        EXPECT_TRUE(IsUp(FT::BOTTOM_RIGHT));
        EXPECT_FALSE(Flip(FT::TOP_RIGHT)->isLocked) << "only the spammed flipper locks";
    }
}

TEST_F(PinBallTest, GoalsScoreForBothSeatsOfThePairAndANewBallComesASecondLater) {
    // A ball in the left goal (-1) scores for the pair at the right end, and the banner shows on
    // the side of the goal that was hit.
    struct Case {
        PM mode;
        float side;  // the goal the ball goes into
        P a, b;      // the pair that scores
        GoalPanel::Position banner;
    } cases[] = {
        {PM::TWO_PLAYER, -1, P::BLUE, P::YELLOW, GoalPanel::Position::LEFT},
        {PM::TWO_PLAYER, 1, P::RED, P::GREEN, GoalPanel::Position::RIGHT},
        {PM::FOUR_PLAYER, 1, P::RED, P::GREEN, GoalPanel::Position::RIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Fresh();
        Seats(c.mode, 0);
        CreateInCountdown();
        ToPlay();
        ASSERT_NE(Ball(), nullptr) << "served at the start";
        IntoGoal(c.side);
        EXPECT_EQ(Ball(), nullptr) << "the ball is gone";
        for (P p : kAllPlayers) EXPECT_EQ(Score(p), (p == c.a || p == c.b) ? 1 : 0) << PlayerName(p);
        EXPECT_EQ(game->SeatOf(c.a).scoreText->text, "1");
        EXPECT_EQ(game->SeatOf(c.b).scoreText->text, "1") << "even for a seat that is away";
        // Counts afresh on each call, since the burst is expected to appear and then vanish.
        auto bursts = [&] { return game->object().GetComponentsInChildren<ParticleBurst>().size(); };
        EXPECT_EQ(bursts(), 1u) << "a burst where the goal was scored";
        Object* banner = game->goalPanelTrans.Get();
        Seconds(0.4f);
        EXPECT_NEAR(banner->LocalPosition().x, c.banner == GoalPanel::Position::LEFT ? -banner->GetComponent<GoalPanel>()->sideX
                                                                                    : banner->GetComponent<GoalPanel>()->sideX,
                    1);
        EXPECT_GT(banner->LocalScale().x, 0.9f);
        // Brings the wait since the goal to a little over 0.8 s, still too early for a serve; the
        // 0.3 s below takes it past 1.1 s, when the new ball must be there.
        Seconds(0.4f);
        EXPECT_EQ(Ball(), nullptr);
        Seconds(0.3f);
        EXPECT_EQ(bursts(), 0u) << "gone after a second";
        ASSERT_NE(Ball(), nullptr) << "a new ball a second after the goal";
        EXPECT_LT(Ball()->Position().Length(), 1.5f) << "from the middle";
        EXPECT_FALSE(game->isShownBouncies) << "first half";
    }
}

TEST_F(PinBallTest, TheExtraBumpersComeInWithTheFirstGoalOfTheSecondHalf) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    for (auto& bumper : game->bouncies) EXPECT_FALSE(bumper->ActiveSelf());
    ToPlay();
    ParkBall();
    // The round lasts 60 s, so its half is at 30 s. The first goal falls just before that, the
    // second after at least 28 + 1.2 + 2 = 31.2 s.
    Seconds(28);
    for (auto& bumper : game->bouncies) EXPECT_FALSE(bumper->ActiveSelf()) << "hidden in the first half";
    IntoGoal(1);
    Seconds(1.2f);
    EXPECT_FALSE(game->isShownBouncies) << "that goal was in the first half";
    // The serve brought a new, moving ball, so it has to be parked again or it might score by
    // itself.
    ParkBall();
    Seconds(2);
    IntoGoal(-1);
    // Together with the 0.2 s below this brackets the serve: hidden at 0.9 s after the goal, shown
    // at 1.1 s.
    Seconds(0.9f);
    EXPECT_FALSE(game->isShownBouncies);
    Seconds(0.2f);
    EXPECT_TRUE(game->isShownBouncies) << "with the serve a second after the goal";
    Seconds(0.4f);
    for (auto& bumper : game->bouncies) {
        EXPECT_TRUE(bumper->ActiveSelf());
        EXPECT_NEAR(bumper->LocalScale().x, 1, 0.01f) << "grown to full size";
    }
}

TEST_F(PinBallTest, AGoalInTheLastSecondEndsTheRoundWithoutANewBall) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    ParkBall();
    // Leaves less than a second of play, so the serve due one second after the goal would come
    // after the end.
    Seconds(59.4f);
    ASSERT_EQ(game->gameState, GS::PLAYING);
    IntoGoal(-1);
    EXPECT_EQ(Score(P::BLUE), 1);
    Seconds(1.5f);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(Ball(), nullptr) << "no ball served after the end";
    EXPECT_EQ(ReportedSeatLines(), 4) << "one report, a line per seat";
}

TEST_F(PinBallTest, AGoalAfterTheEndScoresNothingAndTheBallIsStillRemoved) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    // Parked for the whole round, so no goal is scored in time and the ball still exists when the
    // round ends.
    ParkBall();
    Seconds(60.5f);
    ASSERT_EQ(game->gameState, GS::END_ROUND);
    ASSERT_NE(Ball(), nullptr);
    IntoGoal(1);
    EXPECT_EQ(Ball(), nullptr);
    for (P p : kAllPlayers) EXPECT_EQ(Score(p), 0);
    Seconds(1.5f);
    EXPECT_EQ(Ball(), nullptr);
}

TEST_F(PinBallTest, EachHalfPullsTheBallTowardsItsOwnEnd) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    for (float side : {-1.0f, 1.0f}) {
        // Starting at rest inside one half, the ball gains all its sideways speed from that half's
        // pull. For side 1 the scale must become -1 and the speed point right.
        BallBody()->SetPosition({side * 1.5f, 0.6f});
        BallBody()->SetVelocity({});
        Seconds(0.3f);
        EXPECT_EQ(BallBody()->GravityScale(), -side);
        EXPECT_GT(side * BallBody()->Velocity().x, 2) << "falling towards its end";
        EXPECT_NEAR(BallBody()->Velocity().y, 0, 0.1f);
    }
    BallBody()->SetVelocity({-100, 0});
    Frames(2);
    EXPECT_LE(BallBody()->Velocity().Length(), 35.01f) << "held to its top speed";
}

// A ball cradled on a raised flipper is pushed back towards the middle after a while.
TEST_F(PinBallTest, ABallLyingStillIsPushedBackIntoPlay) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    // The flipper goes up before the ball is placed, since it is the raised flipper that cradles
    // it.
    Hold(P::BLUE, true);
    Seconds(0.2f);
    BallBody()->SetPosition({4.6f, -1.45f});
    BallBody()->SetVelocity({});
    Seconds(0.5f);
    Vec2 rest = BallBody()->Position();
    ASSERT_LT(BallBody()->Velocity().Length(), Ball_PinBall::kRestSpeed) << "cradled";
    // Still there about 2.5 s after it was placed, but moved by 4 s: the push must come between
    // these two checks.
    Seconds(2);
    EXPECT_LT(Vec2::Distance(BallBody()->Position(), rest), 0.1f) << "lies there while held";
    Seconds(1.5f);
    EXPECT_LT(BallBody()->Position().x, rest.x - 0.5f) << "pushed towards the middle";
}

// Bots watch the area in front of their flippers; BLUE is a person's seat except when bots play every seat.
TEST_F(PinBallTest, ABotFlipsAfterItsLevelsDelayAndLetsGoHalfASecondLater) {
    // In the second case the single bot watches both areas of the left end, and none on the right,
    // where BLUE works both flippers. Only the demo case has BLUE's own area watched.
    struct Case {
        PM mode;
        int bots;
        bool demo;
        DL level;
        std::vector<BD> watched;
    } cases[] = {
        {PM::ONE_PLAYER, 3, false, DL::EASY, {BD::TOP_LEFT, BD::BOTTOM_LEFT, BD::TOP_RIGHT}},
        {PM::ONE_PLAYER, 1, false, DL::MEDIUM, {BD::TOP_LEFT, BD::BOTTOM_LEFT}},
        {PM::FOUR_PLAYER, 0, true, DL::HARD, {BD::TOP_LEFT, BD::BOTTOM_LEFT, BD::TOP_RIGHT, BD::BOTTOM_RIGHT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.level));
        Fresh();
        Seats(c.mode, c.bots, c.level, c.demo);
        CreateInCountdown();
        ToPlay();
        for (P p : kAllPlayers)
            if (game->SeatOf(p).joined) {
                EXPECT_EQ(game->SeatOf(p).control->ActiveSelf(), !game->SeatOf(p).isBot) << PlayerName(p);
            }
        PinBallGameMaster::Delay delay = PinBallGameMaster::FlipDelay(c.level);
        for (const auto& detector : game->ballDetectors) {
            bool watched = std::find(c.watched.begin(), c.watched.end(), detector->ballDetector) != c.watched.end();
            EXPECT_EQ(detector->object().ActiveSelf(), watched) << int(detector->ballDetector);
        }
        for (BD d : c.watched) {
            SCOPED_TRACE(int(d));
            Flipper* flipper = game->FlipperOf(PinBallGameMaster::ColourOf(d));
            // Parking the ball for a second lets a flip from the previous area end, so the flipper
            // starts down and the next flip is due to this ball alone.
            ParkBall();
            Seconds(1);
            ASSERT_TRUE(IsDown(flipper->type));
            // Into the middle of the area, still, so it stays there.
            BallBody()->SetPosition(game->ballDetectors[size_t(d)]->object().Position());
            double entered = scene().clock().time;
            // Gives up after 60 frames, so a bot that never flips can't hang the test.
            int frames = 0;
            while (!flipper->isJustFlipped && frames++ < 60) Frames(1);
            double waited = scene().clock().time - entered;
            EXPECT_GE(waited, delay.min - 0.02) << "no sooner than the level's shortest delay";
            EXPECT_LE(waited, delay.max + 0.04) << "no later than its longest";
            // The button is let go 0.5 s after the flip: at 0.4 s it is still held, at 0.6 s no
            // longer.
            ParkBall();
            Seconds(0.4f);
            EXPECT_TRUE(flipper->isJustFlipped) << "held up";
            Seconds(0.2f);
            EXPECT_FALSE(flipper->isJustFlipped) << "let go half a second after the flip";
        }
    }
}

TEST_F(PinBallTest, ABallSqueezedOffTheTableIsServedAgainForNothing) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    // Kept only to compare addresses; the object may be destroyed by then and must not be used.
    Object* lost = Ball();
    BallBody()->SetPosition({2, -4.6f});
    // Two frames are enough because this serve doesn't wait the second that follows a goal.
    Frames(2);
    ASSERT_NE(Ball(), nullptr);
    EXPECT_NE(Ball(), lost);
    EXPECT_LT(Ball()->Position().Length(), 0.5f) << "from the middle";
    for (P p : kAllPlayers) EXPECT_EQ(Score(p), 0);
    int warned = 0;
    // The text includes the x position where the ball was lost, 2.0, and exactly one line may
    // match, so a warning repeated on each frame fails.
    for (const std::string& line : logLines) warned += line.starts_with("Pinball: the ball left the table at 2.0") ? 1 : 0;
    EXPECT_EQ(warned, 1);
}
