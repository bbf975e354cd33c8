/*
 * Plays pong rounds with balls launched by hand and checks lives, walls, paddles, clocks and bots
 * against the game master's own state. Most tests set the seats, create the game in its countdown,
 * change lives or delays if needed, and then run into play; the first goes through the driver
 * instead and covers a whole round from keys and finger to the final report. A launched ball is
 * followed through a handle where it may be removed, because the handle turns empty with it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PartyGameFixture.h"
#include "games/pong/PongBall.h"
#include "games/pong/PongBorder.h"
#include "games/pong/PongGameMaster.h"
#include "games/pong/PongPaddle.h"
#include "games/pong/PongTemplate.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Rigidbody.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = PongGameMaster::GameState;

// Each side of the field is either open, with a goal line and a paddle, or closed by a wall. The
// helpers read these separately, so a test can catch a side that has changed only in part.
class PongTest : public PartyGameFixture {
protected:
    PongTest() : PartyGameFixture(GAME_NAME::PONG, BuildPongTemplate) {}

    // Set by CreateInCountdown, or by the driver test from Instance; the helpers can't be used
    // before that.
    PongGameMaster* game = nullptr;

    // The game created and past its start, in the countdown: seats are set, no ball yet.
    void CreateInCountdown() { CreateInCountdownOf(game, 0.3f); }
    // Into play: the countdown has run.
    void ToPlay() {
        Seconds(2);
        ASSERT_EQ(game->gameState, GS::PLAYING);
    }
    // A ball placed and sent off by hand.
    Object* LaunchBall(Vec2 at, Vec2 velocity) {
        // The new ball is the last in the list. One frame has to run before its body is touched,
        // because the ball's Start gives it a launch of its own, which would overwrite the
        // velocity set here.
        game->CreateBall();
        Object* ball = game->ballList.back().Get();
        Frames(1);
        auto* body = ball->GetComponent<Rigidbody>();
        body->SetPosition(at);
        body->SetVelocity(velocity);
        return ball;
    }
    int Lives(P p) const { return game->playerScoreList.Get(p); }
    bool WallUp(P p) const { return game->BorderOf(p)->fixedBorderTrans->ActiveSelf(); }
    bool GoalLineShown(P p) const { return game->BorderOf(p)->crossBorderTrans->ActiveSelf(); }
    bool PaddleShown(P p) const { return game->PaddleOf(p)->object().ActiveSelf(); }
    std::string LivesText(P p) const { return game->ScoreTextOf(p)->text; }
};

// One person (BLUE, on its keys) and three bots for a whole round, through the driver.
TEST_F(PongTest, FullRoundWithOnePersonAndThreeBots) {
    Seats(PM::ONE_PLAYER, 3, DL::MEDIUM);
    PlayThroughDriver();
    Seconds(1.3f);
    game = PongGameMaster::Instance;
    // Fatal, because everything below goes through this pointer.
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->object().name, "PONG_0");
    Seconds(0.2f);
    EXPECT_EQ(game->topTimerText->text, "60");
    EXPECT_EQ(game->bottomTimerText->text, "60");
    EXPECT_TRUE(game->ballList.empty()) << "no ball during the countdown";
    for (P p : kAllPlayers) EXPECT_EQ(LivesText(p), "10");
    PongPaddle* blue = game->PaddleOf(P::BLUE);
    EXPECT_FALSE(blue->isBOT);
    EXPECT_TRUE(game->JoystickOf(P::BLUE)->object().ActiveSelf());
    for (P p : {P::RED, P::YELLOW, P::GREEN}) {
        EXPECT_TRUE(game->PaddleOf(p)->isBOT);
        EXPECT_FALSE(game->JoystickOf(p)->object().ActiveSelf()) << "bots have no stick";
    }

    Seconds(2.1f);
    ASSERT_EQ(game->gameState, GS::PLAYING);
    EXPECT_TRUE(Shown(UIMaster::PANEL::PAUSE_CONTROL));
    EXPECT_TRUE(PauseButtonAtRight());
    EXPECT_EQ(audio().CountPlayed("whistle"), 1);
    EXPECT_EQ(audio().music, "music");

    // BLUE holds right, then left: its paddle follows to the end of its travel; let go, back to rest.
    Key("D", true);
    // Long enough for the paddle to reach the end of its travel at 2.4, where it stays while the
    // key is held.
    Seconds(0.8f);
    EXPECT_NEAR(blue->object().Position().x, 2.4f, 0.15f);
    EXPECT_NEAR(blue->object().Position().y, -4.0f, 0.01f) << "held on its side";
    Key("D", false);
    Key("A", true);
    Seconds(1.2f);
    EXPECT_NEAR(blue->object().Position().x, -2.4f, 0.15f);
    Key("A", false);
    Seconds(1);
    EXPECT_NEAR(blue->object().Position().x, 0, 0.15f);
    // And by finger on its stick: half a push to the right, then let go.
    Vec2 stick = game->JoystickOf(P::BLUE)->Frame().Centre();
    Finger(InputEvent::Type::FINGER_DOWN, stick);
    // A push of 62.5 is half the stick's reach. A full push would ask for 3 units and be cut to
    // 2.4, so half a push, 1.5, shows the scaling without meeting the limit.
    Finger(InputEvent::Type::FINGER_MOVE, stick + Vec2{62.5f, 0});
    Seconds(0.8f);
    EXPECT_NEAR(blue->object().Position().x, 1.5f, 0.15f) << "half of 3 units";
    Finger(InputEvent::Type::FINGER_UP, stick + Vec2{62.5f, 0});
    Seconds(1);
    EXPECT_NEAR(blue->object().Position().x, 0, 0.15f);
    EXPECT_GE(game->ballList.size(), 1u);

    // The waits since play was first checked add up to 0.8 + 1.2 + 1 + 0.8 + 1 + 53.6 = 58.4 s,
    // and about 0.2 s had been played before that check.
    Seconds(53.6f);  // 58.6 s of play
    EXPECT_EQ(game->gameState, GS::PLAYING) << "the round always runs its full time";
    EXPECT_EQ(reports, 0);
    // Takes play to about 60.2 s, just past the end of the round.
    Seconds(1.6f);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(reports, 1);
    // The sum must be 1, so exactly one of the two outcomes is logged, whichever the bots bring
    // about.
    EXPECT_EQ(CountLog("TIE....") + CountLog("Has winner...."), 1);
    EXPECT_EQ(device().vibrations, std::vector<int>{-1});
    EXPECT_FALSE(Shown(UIMaster::PANEL::PAUSE_CONTROL));
    EXPECT_EQ(audio().CountPlayed("victory"), 1);
    // The first at 1 s, then one about every 5 s: 5, 10, ... 55, and perhaps one in the very last frame.
    EXPECT_GE(game->ballList.size(), 12u);
    EXPECT_LE(game->ballList.size(), 13u);
    // The list keeps an entry for each ball launched, so its size counts launches. After one more
    // frame the removed balls' handles read as empty while the entries remain.
    Frames(1);
    for (auto& ball : game->ballList) EXPECT_FALSE(ball) << "every ball removed at the end";
    for (P p : kAllPlayers) {
        EXPECT_EQ(CountLog("GameMaster => HandleEndRoundEvent => " + std::string(PlayerName(p)) + " = " +
                           std::to_string(Lives(p))),
                  1);
        EXPECT_EQ(LivesText(p), std::to_string(Lives(p)));
    }
    // Time goes on after the end, so a report sent again on later frames would show up here.
    Seconds(3);
    EXPECT_EQ(reports, 1) << "reported once";
}

TEST_F(PongTest, OneSeatPlaysAgainstThreeWallsForTheWholeRound) {
    Seats(PM::ONE_PLAYER, 0);  // nobody joins by the table...
    CreateInCountdown();
    // Joins BLUE after the game exists, which opens its side alone; the other three stay walled.
    game->CreatePlayer(P::BLUE);  // ...but BLUE does
    for (P p : {P::RED, P::YELLOW, P::GREEN}) {
        EXPECT_TRUE(WallUp(p));
        EXPECT_FALSE(GoalLineShown(p));
        EXPECT_FALSE(PaddleShown(p));
    }
    EXPECT_FALSE(WallUp(P::BLUE));
    EXPECT_TRUE(GoalLineShown(P::BLUE));
    ToPlay();
    // This wait and the next lie on either side of the end of the round, so stopping early because
    // only one seat plays fails as surely as running too long.
    Seconds(59.5f);
    EXPECT_EQ(game->gameState, GS::PLAYING);
    Seconds(0.6f);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    PlayerScoreList scores = game->GetSortedPlayerScoreList();
    EXPECT_EQ(scores.begin()->first, P::BLUE);
    // Walled seats must end with no lives instead of the starting ten, or they would rank above
    // the one who played.
    EXPECT_EQ(scores.Get(P::RED) + scores.Get(P::YELLOW) + scores.Get(P::GREEN), 0);
}

TEST_F(PongTest, AnEliminatedSeatIsWalledUpAndTheOthersPlayOn) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    // Set after creation, which deals out the lives, and before play, so a single goal puts GREEN
    // out.
    game->playerScoreList[P::GREEN] = 1;
    ToPlay();
    // At y = 2 the ball passes the paddle resting at the middle. In 0.5 s at speed 5 it covers 2.5
    // units, from x = -3 to beyond the goal line.
    Handle<Object> ball = LaunchBall({-3.0f, 2.0f}, {-5, 0});
    Seconds(0.5f);
    EXPECT_FALSE(ball) << "a ball in a goal is gone";
    EXPECT_EQ(Lives(P::GREEN), 0);
    EXPECT_EQ(LivesText(P::GREEN), "0");
    EXPECT_TRUE(WallUp(P::GREEN));
    EXPECT_FALSE(GoalLineShown(P::GREEN));
    EXPECT_FALSE(PaddleShown(P::GREEN));
    EXPECT_EQ(game->PaddleOf(P::GREEN)->state, PongPaddle::State::READY);
    EXPECT_EQ(audio().CountPlayed("die"), 1);
    EXPECT_EQ(audio().CountPlayed("faded"), 1);
    // An eliminated paddle moves from one list to the other: one of four has gone, three are left.
    ASSERT_EQ(game->diedPlayers.size(), 1u);
    EXPECT_EQ(game->diedPlayers[0].Get(), game->PaddleOf(P::GREEN));
    EXPECT_EQ(game->livePlayers.size(), 3u);

    // A wall now: a ball sent the same way comes back.
    Handle<Object> second = LaunchBall({-3.0f, 2.0f}, {-5, 0});
    Seconds(0.5f);
    // Fatal, since the next line reads the ball's body. A ball that still exists and now moves
    // right has bounced off the new wall.
    ASSERT_TRUE(second);
    EXPECT_GT(second->GetComponent<Rigidbody>()->Velocity().x, 0);
    EXPECT_EQ(Lives(P::GREEN), 0);
    EXPECT_EQ(game->gameState, GS::PLAYING);
}

TEST_F(PongTest, EverySeatOutBallsKeepComingAndTheRoundIsATie) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    // One life each, so the four balls below, one for each goal, put everybody out.
    for (P p : kAllPlayers) game->playerScoreList[p] = 1;
    ToPlay();
    // Past each resting paddle, into its goal.
    LaunchBall({2.0f, -3.0f}, {0, -5});
    LaunchBall({-2.0f, 3.0f}, {0, 5});
    LaunchBall({3.0f, 2.0f}, {5, 0});
    LaunchBall({-3.0f, -2.0f}, {-5, 0});
    Seconds(1);
    for (P p : kAllPlayers) EXPECT_EQ(Lives(p), 0) << PlayerName(p);
    EXPECT_TRUE(game->livePlayers.empty());
    for (P p : kAllPlayers) EXPECT_TRUE(WallUp(p));
    // Removed balls stay in the list, so growth means new launches and not merely balls that
    // survived.
    size_t balls = game->ballList.size();
    Seconds(20);
    EXPECT_GT(game->ballList.size(), balls) << "balls keep coming";
    EXPECT_EQ(game->gameState, GS::PLAYING);
    // 1 + 20 + 40 = 61 s of play, past the end of the round.
    Seconds(40);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    for (P p : kAllPlayers)
        EXPECT_EQ(CountLog("GameMaster => HandleEndRoundEvent => " + std::string(PlayerName(p)) + " = 0"), 1);
    EXPECT_EQ(CountLog("TIE...."), 1);
}

TEST_F(PongTest, TwoBallsIntoOneGoalInOneStepAtOneLife) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    game->playerScoreList[P::GREEN] = 1;
    ToPlay();
    // The two balls pass on either side of the resting paddle, at y = 2 and y = -2.
    LaunchBall({-4.0f, 2.0f}, {-5, 0});
    LaunchBall({-4.0f, -2.0f}, {-5, 0});
    Seconds(0.5f);
    // The first goal takes the life from 1 to 0 and the second must leave it there, not at -1.
    EXPECT_EQ(Lives(P::GREEN), 0);
    EXPECT_EQ(audio().CountPlayed("faded"), 2);
    // The elimination runs once per ball.
    EXPECT_EQ(audio().CountPlayed("die"), 2);
    // The list may hold the same paddle twice: GREEN is entered once for each ball, although only
    // one seat is out.
    EXPECT_EQ(game->diedPlayers.size(), 2u);
    EXPECT_FALSE(PaddleShown(P::GREEN));
    EXPECT_TRUE(WallUp(P::GREEN));
}

TEST_F(PongTest, BallsOutsidePlayCostNoLife) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    game->CreateBall();
    Handle<Object> ball = game->ballList.back();
    Frames(1);
    // Beyond BLUE's paddle at y = -4, so the ball is in its goal while the countdown still runs.
    ball->GetComponent<Rigidbody>()->SetPosition({0, -5.0f});
    Frames(3);
    EXPECT_FALSE(ball) << "removed all the same";
    EXPECT_EQ(Lives(P::BLUE), 10);
}

TEST_F(PongTest, BallsLeaveAt8AndAreHeldTo5) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    game->CreateBall();
    Object* ball = game->ballList.back().Get();
    EXPECT_EQ(ball->name, "Ball");
    EXPECT_EQ(ball->Position(), Vec2(0, 0));
    EXPECT_EQ(audio().CountPlayed("sprawn"), 1);
    auto* body = ball->GetComponent<Rigidbody>();
    Frames(1);  // Start launches at 8; the step that follows cuts it
    // Checked after each frame and not only at the end, so a speed that drifts away from 5 and
    // comes back fails too.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_NEAR(body->Velocity().Length(), 5, 0.05f);
    }
}

TEST_F(PongTest, ClocksReadTheSecondsLeftRoundedHalvesToEven) {
    // Halves go to the even neighbour: 59.5 gives 60 but 58.5 gives 58, and both 2.5 and 1.5 give
    // 2. A time just below zero must read 0, without a minus sign.
    struct Case {
        float left;
        const char* shown;
    } cases[] = {{60, "60"},  {59.5f, "60"}, {59.4f, "59"}, {58.5f, "58"},
                 {2.5f, "2"}, {1.5f, "2"},   {0.4f, "0"},   {-0.01f, "0"}};
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    for (const Case& c : cases) {
        // The display is refreshed directly, with no frame in between that would count the timer
        // down and spoil the exact halves.
        game->roundTimer = c.left;
        game->UpdateTimerUI();
        EXPECT_EQ(game->topTimerText->text, c.shown) << c.left;
        EXPECT_EQ(game->bottomTimerText->text, c.shown) << c.left;
    }
}

TEST_F(PongTest, ClocksShowTheCountdownThenTickEverySecond) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    EXPECT_EQ(game->topTimerText->text, "60");
    EXPECT_TRUE(game->ballList.empty());
    Seconds(1.9f);
    EXPECT_EQ(game->bottomTimerText->text, "60");
    EXPECT_TRUE(game->ballList.empty());
    // Play has begun by 2 s after creation, as ToPlay checks, so at 12.2 s at least 10.2 s are
    // played; 49.8 left rounds to 50.
    Seconds(0.3f + 10);
    EXPECT_EQ(game->bottomTimerText->text, "50");
    EXPECT_EQ(game->topTimerText->text, "50");
}

// A bot swings to the end of its travel on the ball's side for 0.2 s, then rests.
TEST_F(PongTest, BotSwingsTowardsTheBallThatEntersItsArea) {
    // The ball lies only 1 unit off the middle, yet the target is the full 2.4: the side decides
    // the direction, not the distance. The paddles of YELLOW and GREEN move along y, so there the
    // sign comes from the ball's y.
    struct Case {
        P seat;
        Vec2 ball;         // placed in the seat's reaction area
        float swingAlong;  // where the target goes, along the paddle's axis
    } cases[] = {
        {P::BLUE, {1.0f, -3.6f}, 2.4f},    {P::BLUE, {-1.0f, -3.6f}, -2.4f}, {P::RED, {1.0f, 3.6f}, 2.4f},
        {P::YELLOW, {3.6f, -1.0f}, -2.4f}, {P::GREEN, {-3.6f, 1.0f}, 2.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PlayerName(c.seat));
        Fresh();
        AllBots(DL::HARD);
        CreateInCountdown();
        ToPlay();
        PongPaddle* paddle = game->PaddleOf(c.seat);
        EXPECT_EQ(paddle->triggerDelay, 0);
        Seconds(0.3f);  // past the first 0.2 s
        EXPECT_EQ(paddle->targetPosition, paddle->startPosition);
        LaunchBall(c.ball, {});
        Frames(2);
        float along = paddle->isVertical ? paddle->targetPosition.y : paddle->targetPosition.x;
        EXPECT_FLOAT_EQ(along, c.swingAlong);
        // Longer than the 0.2 s a swing lasts, so the target must be back at the start.
        Seconds(0.25f);
        EXPECT_EQ(paddle->targetPosition, paddle->startPosition) << "back to rest";
    }
}

// A paddle never stands exactly still under its joint, so the level ball is handed to it directly.
TEST_F(PongTest, BotIgnoresABallLevelWithIt) {
    AllBots(DL::HARD);
    CreateInCountdown();
    ToPlay();
    Seconds(0.3f);
    PongPaddle* red = game->PaddleOf(P::RED);
    // A plain object without body or collider, so physics can't report it and the paddle hears of
    // it only through the calls below.
    Object* ball = scene().CreateObject("Ball");
    // Moved only across RED's travel, so the ball has exactly the paddle's x and there is no side
    // to swing to.
    ball->SetPosition(red->object().Position() - Vec2{0, 0.4f});
    Contact contact;
    contact.other = ball;
    red->OnTriggerEnter(contact);
    EXPECT_EQ(red->targetPosition, red->startPosition);
    EXPECT_FALSE(red->isJustMovedByAI);
    // An offset of a hundredth is enough to give a side, and the swing is then a full one.
    ball->SetPosition(ball->Position() + Vec2{0.01f, 0});
    red->OnTriggerEnter(contact);
    EXPECT_TRUE(red->isJustMovedByAI);
    Frames(1);
    EXPECT_FLOAT_EQ(red->targetPosition.x, 2.4f) << "clamped to its travel";
}

TEST_F(PongTest, BotsReactLaterOnEasierLevels) {
    // The ranges of MEDIUM and EASY overlap, so a single EASY bot may be as quick as a MEDIUM one;
    // only the longest possible delay differs.
    struct Case {
        DL level;
        float lo, hi;
    } cases[] = {{DL::HARD, 0, 0}, {DL::MEDIUM, 0.1f, 0.2f}, {DL::EASY, 0.1f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(DifficultyText(c.level));
        Fresh();
        AllBots(c.level);
        CreateInCountdown();
        for (P p : kAllPlayers) {
            EXPECT_GE(game->PaddleOf(p)->triggerDelay, c.lo);
            EXPECT_LE(game->PaddleOf(p)->triggerDelay, c.hi);
        }
    }
    Fresh();
    AllBots(DL::EASY);
    CreateInCountdown();
    ToPlay();
    Seconds(0.3f);
    PongPaddle* blue = game->PaddleOf(P::BLUE);
    // Fixed by hand so the timing doesn't depend on the bot's own delay. At 0.15 s the bot is
    // still waiting; at 0.3 s it has swung, and the 0.2 s swing begun at 0.25 s isn't over yet.
    blue->triggerDelay = 0.25f;
    LaunchBall({1.0f, -3.6f}, {});
    Seconds(0.15f);
    EXPECT_EQ(blue->targetPosition, blue->startPosition) << "still reacting";
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(blue->targetPosition.x, 2.4f);
}
