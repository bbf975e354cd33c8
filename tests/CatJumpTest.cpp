/*
 * Plays Cat Jump rounds in a simulated scene and checks the climbing view, platforms, landings,
 * scoring, deaths and bots. Most tests seat players, create the game, take it from its static
 * Instance and step frames until play begins; two go through the driver instead, so the hand-over
 * around a round runs as well. Cats are then moved by setting their physics bodies, by key presses
 * or by direct calls, and simulated time has to pass before most results can be read. The game
 * pointer is good only while the game lives and must not be followed once the games are ended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PartyGameFixture.h"
#include "games/catjump/Cat.h"
#include "games/catjump/CatJumpGameMaster.h"
#include "games/catjump/CatJumpTemplate.h"
#include "games/catjump/PlatformCatJump.h"
#include "platform/draw/Camera.h"
#include "platform/input/SeatKeys.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = CatJumpGameMaster::GameState;
using CS = Cat::State;
using MS = Cat::MovementState;

class CatJumpTest : public PartyGameFixture {
protected:
    CatJumpTest() : PartyGameFixture(GAME_NAME::CAT_JUMP, BuildCatJumpTemplate) {}

    CatJumpGameMaster* game = nullptr;

    // Steps one frame at a time so that a test takes over as soon as play begins, with the view's
    // 3 s wait still ahead; 300 frames bound the loop if play never starts. A failed ASSERT here
    // returns from this helper alone, and the calling test carries on.
    void ToPlay(PM mode = PM::FOUR_PLAYER, int bots = 0) {
        Seats(mode, bots);
        Create();
        game = CatJumpGameMaster::Instance;
        ASSERT_NE(game, nullptr);
        for (int i = 0; i < 300 && game->gameState != GS::PLAYING; ++i) Frames(1);
        ASSERT_EQ(game->gameState, GS::PLAYING);
    }
    Cat* CatOf(P p) const {
        for (auto& h : game->livePlayers)
            if (h && h->playerID == p) return h.Get();
        return nullptr;
    }
    Object* PlatformAt(size_t i) const { return game->platforms[i].Get(); }
    Object* SolidOf(size_t i) const { return PlatformAt(i)->FindChild("Platform"); }
    // The cat dropped onto a platform from just above it.
    void DropOn(Cat* cat, size_t platform, float dx = 0) {
        // Starting 0.9 above with no speed left from an earlier move makes this a fresh fall, and
        // 0.6 s gives the cat time to land. The platform has to be solid already, or the cat drops
        // through it.
        Vec2 at = PlatformAt(platform)->Position() + Vec2{dx, 0.9f};
        cat->Body()->SetPosition(at);
        cat->Body()->SetVelocity({});
        Seconds(0.6f);
    }
    Vec2 CameraAt() { return scene().MainCamera()->object().Position(); }
    int Points(P p) const { return game->playerScoreList.Get(p); }
    void Press(P p) {
        Key(std::string(SeatKeys::Table()[size_t(p)].button), true);
        Frames(1);
        Key(std::string(SeatKeys::Table()[size_t(p)].button), false);
    }
};

TEST_F(CatJumpTest, AWholeRoundThroughTheDriverPutsTheCameraBackAfterwards) {
    Seats(PM::ONE_PLAYER, 3, DL::MEDIUM);
    PlayThroughDriver();
    Seconds(1.3f);
    game = CatJumpGameMaster::Instance;
    ASSERT_NE(game, nullptr);
    Seconds(0.4f);
    ASSERT_EQ(game->gameState, GS::PREPARE);
    EXPECT_EQ(game->platforms.size(), 300u);
    ASSERT_EQ(game->livePlayers.size(), 4u);
    const char* names[] = {"Blue Cat", "Red Cat", "Yellow Cat", "Green Cat"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(game->livePlayers[i]->object().name, names[i]);
    EXPECT_EQ(CameraAt(), Vec2(0, 0));
    EXPECT_EQ(game->topTimerText->text, "60");
    Seconds(2);
    ASSERT_EQ(game->gameState, GS::PLAYING);
    EXPECT_TRUE(PauseButtonAtRight());
    EXPECT_EQ(audio().CountPlayed("go"), 1);

    // The bound is a little more than the 60 s on the timer, so a round that never ends fails the
    // next check instead of hanging the test.
    for (int i = 0; i < 60 * 62 && ReportedSeatLines() == 0; ++i) Frames(1);
    EXPECT_EQ(ReportedSeatLines(), 4);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(game->topTimerText->text, "0");
    EXPECT_EQ(audio().CountPlayed("victory"), 1);
    for (P p : kAllPlayers)
        EXPECT_EQ(CountLog("GameMaster => HandleEndRoundEvent => " + std::string(PlayerName(p)) + " = " +
                           std::to_string(Points(p))),
                  1);
    // Unless the view has climbed, the later check that it is back at the origin would pass even
    // if nothing had moved it there.
    ASSERT_GT(CameraAt().y, 1);

    // Home: the game is gone and the view is back where every game expects it.
    gm->EndGames();
    Frames(2);
    EXPECT_EQ(CatJumpGameMaster::Instance, nullptr);
    EXPECT_EQ(CameraAt(), Vec2(0, 0));
    EXPECT_TRUE(scene().physics().LayersCollide(Cat::kRisingCatLayer, Cat::kGroundLayer))
        << "the layers it changed are as they were";
}

// Without spawn points nobody plays and the clock ends the round; the view climbs all the same.
TEST_F(CatJumpTest, TheViewClimbsEverFasterAfterAGraceAndTheKillLineKeepsToItsBottomEdge) {
    Seats(PM::FOUR_PLAYER, 0);
    Create();
    game = CatJumpGameMaster::Instance;
    game->sprawnPoints.clear();
    for (int i = 0; i < 300 && game->gameState != GS::PLAYING; ++i) Frames(1);
    ASSERT_EQ(game->gameState, GS::PLAYING);
    EXPECT_TRUE(game->livePlayers.empty());
    Seconds(2.9f);
    EXPECT_EQ(CameraAt(), Vec2(0, 0)) << "the view waits 3 s after the start";
    // That makes 4 s of play, one of them climbing: starting at 0.2 units/s and gaining 0.05 each
    // second, the view covers about 0.2 + 0.025 = 0.225, which lies between the two bounds.
    Seconds(1.1f);
    EXPECT_GT(CameraAt().y, 0.1f);
    EXPECT_LT(CameraAt().y, 0.3f);
    // From 0.2 to its top speed of 1 unit/s after 16 s, then steady.
    Seconds(20);
    // By now 24 s have been played, more than the 3 s wait plus 16 s of speeding up, so the next
    // second must add 1 unit.
    float at = CameraAt().y;
    Seconds(1);
    EXPECT_NEAR(CameraAt().y - at, 1, 0.02f);
    EXPECT_NEAR(game->deadSensorTrans->Position().y, CameraAt().y - 5, 0.02f);
    EXPECT_NEAR(game->backgroundTrans->Position().y, CameraAt().y, 0.02f);
    // Brings play to 59.5 s, just short of the 60 s round; the further second below crosses its
    // end.
    Seconds(34.5f);
    EXPECT_EQ(game->gameState, GS::PLAYING) << "no cats, no early end";
    Seconds(1);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    for (P p : kAllPlayers) EXPECT_EQ(Points(p), 0);
}

TEST_F(CatJumpTest, PreparingPutsTheViewAndTheFlyObjectBackAtTheOrigin) {
    ToPlay(PM::ONE_PLAYER, 1);
    Seconds(6);
    ASSERT_GT(CameraAt().y, 0.3f);
    game->PrepareSubRound();
    Frames(1);
    EXPECT_EQ(CameraAt(), Vec2(0, 0));
    EXPECT_EQ(game->autoFlyObject->Position(), Vec2(0, 0));
}

TEST_F(CatJumpTest, PlatformsRiseFromTheStartAndAreSolidOnlyBelowTheTopOfTheViewAndAMargin) {
    ToPlay(PM::ONE_PLAYER, 1);
    for (size_t i = 1; i < game->platforms.size(); ++i) {
        float gap = PlatformAt(i)->Position().y - PlatformAt(i - 1)->Position().y;
        EXPECT_GT(gap, 2.0f - 1e-4f);
        EXPECT_LT(gap, 3.0f + 1e-4f);
    }
    EXPECT_LE(std::abs(PlatformAt(0)->Position().x), 2);
    for (size_t i = 0; i < 10; ++i) {
        // The view has not begun to climb, so its top is at 5 and the margin adds 0.35. With gaps
        // of at least 2, ten platforms span 18 units or more, which puts some of them above the
        // line.
        bool below = PlatformAt(i)->Position().y < 5 + 0.35f;
        EXPECT_EQ(SolidOf(i)->GetComponent<Collider>()->enabled(), below) << "platform " << i;
    }
    // As the view climbs, the next ones turn solid.
    Seconds(12);
    float top = CameraAt().y + 5 + 0.35f;
    for (size_t i = 0; i < 15; ++i)
        EXPECT_EQ(SolidOf(i)->GetComponent<Collider>()->enabled(), PlatformAt(i)->Position().y < top) << i;
}

TEST_F(CatJumpTest, ALandingHigherThanBeforeScoresOnceAndTheCatRidesThePlatform) {
    ToPlay(PM::TWO_PLAYER, 0);
    Cat* blue = CatOf(P::BLUE);
    ASSERT_GT(PlatformAt(1)->Position().y, 0);
    DropOn(blue, 1);
    EXPECT_EQ(Points(P::BLUE), 1);
    EXPECT_EQ(game->SeatOf(P::BLUE).scoreText->text, "1");
    EXPECT_EQ(audio().CountPlayed("score"), 1);
    EXPECT_EQ(blue->object().Parent(), SolidOf(1)) << "rides its platform";
    EXPECT_EQ(blue->movementState, MS::IDLE);

    // Straight up and back down onto the same platform: nothing more.
    blue->Jump({0, 1});
    EXPECT_EQ(blue->movementState, MS::JUMPIMG);
    EXPECT_EQ(blue->object().Parent(), &game->object()) << "off its platform";
    EXPECT_EQ(audio().CountPlayed("jump"), 1);
    Seconds(2.5f);
    EXPECT_EQ(blue->movementState, MS::IDLE);
    EXPECT_EQ(Points(P::BLUE), 1);
    // A lower platform, and one below 0: nothing either.
    DropOn(blue, 0);
    EXPECT_EQ(Points(P::BLUE), 1);
    DropOn(blue, 2);
    EXPECT_EQ(Points(P::BLUE), 2);
}

TEST_F(CatJumpTest, RisingCatsPassUpThroughPlatformsAndLandOnThemFromAbove) {
    ToPlay(PM::ONE_PLAYER, 1);
    Cat* blue = CatOf(P::BLUE);
    // On the ground right under platform 0, straight up.
    Vec2 under{PlatformAt(0)->Position().x, -3.6f};
    blue->Body()->SetPosition(under);
    Seconds(0.3f);
    blue->Jump({0, 1});
    Seconds(2.5f);
    EXPECT_EQ(blue->object().Parent(), SolidOf(0)) << "through it on the way up, onto it on the way down";
    EXPECT_GT(blue->object().Position().y, PlatformAt(0)->Position().y);
}

TEST_F(CatJumpTest, ACatThatLandsTooFastScoresNothingButOnceAtRestItCanJumpAgain) {
    ToPlay(PM::TWO_PLAYER, 0);
    Cat* blue = CatOf(P::BLUE);
    DropOn(blue, 1);
    ASSERT_EQ(Points(P::BLUE), 1);
    // Standing on platform 2 already (its own landing kept from scoring here)...
    blue->lastScoreYPOS = 1000;
    DropOn(blue, 2);
    ASSERT_EQ(blue->object().Parent(), SolidOf(2));
    blue->lastScoreYPOS = PlatformAt(1)->Position().y;
    // ...it meets the platform still falling at 3 units/s: that contact is no landing.
    blue->movementState = MS::JUMPIMG;
    blue->Body()->SetVelocity({0, -3});
    // The contact is passed in by hand because the cat already touches this platform, so physics
    // has no new one to report.
    Contact hit;
    hit.other = SolidOf(2);
    blue->OnCollisionEnter(hit);
    EXPECT_EQ(Points(P::BLUE), 1);
    EXPECT_EQ(blue->movementState, MS::JUMPIMG);
    // It comes to rest there without a new contact: it may jump again, and still scores nothing.
    Seconds(0.3f);
    EXPECT_EQ(blue->movementState, MS::IDLE);
    EXPECT_EQ(Points(P::BLUE), 1);
    Press(P::BLUE);
    EXPECT_EQ(blue->movementState, MS::JUMPIMG) << "the seat's button jumps again";
}

TEST_F(CatJumpTest, APressInTheAirOrBeforePlayDoesNothing) {
    Seats(PM::ONE_PLAYER, 1);
    Create();
    game = CatJumpGameMaster::Instance;
    Seconds(1);
    Cat* blue = CatOf(P::BLUE);
    ASSERT_NE(blue, nullptr);
    Press(P::BLUE);
    EXPECT_EQ(blue->movementState, MS::IDLE) << "not playing yet";
    for (int i = 0; i < 300 && game->gameState != GS::PLAYING; ++i) Frames(1);
    Seconds(0.3f);
    Press(P::BLUE);
    EXPECT_EQ(blue->movementState, MS::JUMPIMG);
    Seconds(0.2f);
    // Gravity alone lowers the upward speed over the next frames, while a second push would raise
    // it above this sample.
    Vec2 v = blue->Body()->Velocity();
    Press(P::BLUE);
    Frames(2);
    EXPECT_LT(blue->Body()->Velocity().y, v.y) << "no second push in the air";
}

TEST_F(CatJumpTest, TheArrowSweepsBetweenEightyDegreesEitherWayOnlyWhilePlaying) {
    Seats(PM::ONE_PLAYER, 1);
    Create();
    game = CatJumpGameMaster::Instance;
    Seconds(1);
    Cat* blue = CatOf(P::BLUE);
    float before = blue->jumpAngle;
    Seconds(0.5f);
    EXPECT_EQ(blue->jumpAngle, before) << "still in the countdown";
    for (int i = 0; i < 300 && game->gameState != GS::PLAYING; ++i) Frames(1);
    float low = 0, high = 0;
    float start = blue->jumpAngle;
    Seconds(1);
    EXPECT_NEAR(blue->jumpAngle - start, 50, 2) << "50 degrees a second";
    // From end to end is 160 degrees, or 3.2 s at 50 degrees a second, and there and back takes
    // 6.4 s. These 8 s therefore reach both limits wherever the arrow starts. It moves about 0.8
    // degrees a frame, which the tolerance of 1.5 allows for.
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        low = std::min(low, blue->jumpAngle);
        high = std::max(high, blue->jumpAngle);
    }
    EXPECT_NEAR(high, 80, 1.5f);
    EXPECT_NEAR(low, -80, 1.5f);
}

TEST_F(CatJumpTest, CatsPassThroughEachOther) {
    ToPlay(PM::TWO_PLAYER, 0);
    Cat* blue = CatOf(P::BLUE);
    Cat* red = CatOf(P::RED);
    auto* a = blue->GetComponent<Collider>();
    auto* b = red->GetComponent<Collider>();
    EXPECT_TRUE(scene().physics().IsIgnoring(a, b));
    // One dropped onto the other falls through it to the ground.
    red->Body()->SetPosition(blue->object().Position() + Vec2{0, 1});
    Seconds(1);
    EXPECT_NEAR(red->object().Position().y, blue->object().Position().y, 0.05f);
}

TEST_F(CatJumpTest, TheLastCatBelowTheViewEndsTheRoundAtOnce) {
    ToPlay(PM::TWO_PLAYER, 0);
    Cat* blue = CatOf(P::BLUE);
    Cat* red = CatOf(P::RED);
    // A copy is enough because the view, and this line with it, stands still for the first 3 s of
    // play.
    Vec2 edge = game->deadSensorTrans->Position();
    double started = scene().clock().time;
    blue->Body()->SetPosition(edge + Vec2{-2, 0});
    Frames(2);
    EXPECT_EQ(blue->state, CS::DIED);
    EXPECT_EQ(blue->object().LocalScale(), Vec2(0, 0));
    EXPECT_FALSE(game->SeatOf(P::BLUE).control->ActiveSelf()) << "its button goes";
    EXPECT_EQ(audio().CountPlayed("die"), 1);
    EXPECT_EQ(game->gameState, GS::PLAYING);
    red->Body()->SetPosition(edge + Vec2{2, 0});
    Frames(2);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_LT(scene().clock().time - started, 0.1) << "at once, long before the clock";
    EXPECT_EQ(game->topTimerText->text, "0") << "the round is over";
}

TEST_F(CatJumpTest, HarderBotsAimMoreSteeplyAboveThePlatformTheySee) {
    ToPlay(PM::ONE_PLAYER, 1);
    Cat* red = CatOf(P::RED);
    auto* target = PlatformAt(1)->GetComponent<PlatformCatJump>();
    // Starts above any possible angle so that the first level passes; after that, each mean has to
    // be smaller than the one before.
    float last = 1e9f;
    for (DL level : {DL::EASY, DL::MEDIUM, DL::HARD}) {
        game->botLevel = level;
        float sum = 0;
        for (int i = 0; i < 400; ++i) {
            Vec2 d = red->BotJumpDirection(*target);
            // With x given first, atan2 measures the angle from straight up: (0, 1) gives 0 and
            // (1, 1) about 0.785. The absolute value keeps left and right jumps from cancelling
            // out, and the mean of 400 calls evens out differences between single aims.
            sum += std::abs(std::atan2(d.x, d.y));
        }
        float meanAngle = sum / 400;
        EXPECT_LT(meanAngle, last) << "level " << int(level);
        last = meanAngle;
    }
}

TEST_F(CatJumpTest, BotsClimbAndScore) {
    AllBots(DL::MEDIUM);
    gm->gameMode = GameMaster::GAME_MODE::TOURNAMENT;
    PlayThroughDriver();
    Seconds(30);
    game = CatJumpGameMaster::Instance;
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->botLevel, DL::MEDIUM) << "a cup keeps the chosen level";
    int total = 0;
    for (P p : kAllPlayers) total += Points(p);
    // More than 8 points among four bots is over two each on average, which hopping on one
    // platform could not bring, since landing there again earns nothing.
    EXPECT_GT(total, 8);
}
