/*
 * Runs the snake game on a simulated clock and checks steering, growth, eating, death and return,
 * the end of the round and the bots' choices. Tests of single rules use ToPlay, which seats the
 * players, waits out the countdown and holds back random food, and then put heads and food exactly
 * where they want them. Other tests start the game through the driver and let a full round run. A
 * snake that dies moves from the game's live list to its died list, and the helpers look up the
 * live one by seat, so a returned snake has to be looked up anew.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "LevelMatchup.h"
#include "PartyGameFixture.h"
#include "games/hungrysnake/HungrySnakeGameMaster.h"
#include "games/hungrysnake/HungrySnakeTemplate.h"
#include "games/hungrysnake/Snake.h"
#include "games/hungrysnake/SnakeBodyPart.h"
#include "games/hungrysnake/SnakeFood.h"
#include "games/hungrysnake/SnakeHead.h"
#include "platform/input/SeatKeys.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = HungrySnakeGameMaster::GameState;
using SS = Snake::State;

class HungrySnakeTest : public PartyGameFixture {
protected:
    HungrySnakeTest() : PartyGameFixture(GAME_NAME::HUNGRY_SNAKE, BuildHungrySnakeTemplate) {}

    HungrySnakeGameMaster* game = nullptr;

    // People in the seats, the game on its own, past the countdown.
    void ToPlay(PM mode = PM::FOUR_PLAYER, int bots = 0) {
        // Seats are set before the game is created, and the steps that follow need Instance to
        // exist. The countdown is stepped one frame at a time, so a test begins on the first frame
        // of play, when the snakes have barely moved.
        Seats(mode, bots);
        Create();
        game = HungrySnakeGameMaster::Instance;
        ASSERT_NE(game, nullptr);
        for (int i = 0; i < 300 && game->gameState != GS::PLAYING; ++i) Frames(1);
        ASSERT_EQ(game->gameState, GS::PLAYING);
        // No food unless a test puts it there.
        game->createGemTime = 1000;
    }
    // Gives null while the seat's snake is dead. After a return it gives a different Snake from
    // the one that died, so a pointer kept from before still means the dead one.
    Snake* SnakeOf(P p) const {
        for (auto& h : game->livePlayers)
            if (h && h->playerID == p) return h.Get();
        return nullptr;
    }
    // Counts matches instead of stopping at the first, because two snakes returning for one seat
    // would go unnoticed with SnakeOf.
    int LiveSnakesOf(P p) const {
        int n = 0;
        for (auto& h : game->livePlayers) n += h && h->playerID == p ? 1 : 0;
        return n;
    }
    // The head is the first entry of the body list, ahead of the parts, so the list must not be
    // empty.
    static SnakeBodyPart* HeadOf(Snake* s) { return s->snakeBodyGO.front().Get(); }
    // Only the head is moved and the parts stay where they are. At 0 degrees it faces up and
    // positive angles turn it counter-clockwise, so -90 is right and 180 is down.
    static void Teleport(Snake* s, Vec2 at, float degrees = 0) {
        HeadOf(s)->Body()->SetPosition(at);
        HeadOf(s)->Body()->SetRotation(degrees);
    }
    void Press(P p, bool down) { Key(std::string(SeatKeys::Table()[size_t(p)].button), down); }
    // Makes the food a child of the game under the name "Food", the same place and name by which
    // the round test finds the food the game drops itself.
    Object* FoodAt(Vec2 at) {
        Object* food = scene().Instantiate(game->foodTemplate, &game->object(), at, 0);
        food->name = "Food";
        return food;
    }
    int Points(P p) const { return game->playerScoreList.Get(p); }
};

TEST_F(HungrySnakeTest, AWholeRoundThroughTheDriverWithBots) {
    Seats(PM::ONE_PLAYER, 3, DL::MEDIUM);
    PlayThroughDriver();
    Seconds(1.3f);
    game = HungrySnakeGameMaster::Instance;
    ASSERT_NE(game, nullptr);
    Seconds(0.4f);
    ASSERT_EQ(game->gameState, GS::PREPARE);
    ASSERT_EQ(game->livePlayers.size(), 4u);
    const char* names[] = {"Blue Snake", "Red Snake", "Yellow Snake", "Green Snake"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(game->livePlayers[i]->object().name, names[i]);
        EXPECT_EQ(game->livePlayers[i]->state, SS::READY) << "still in the countdown";
        EXPECT_TRUE(game->playerPoints[i]->ActiveSelf()) << "its start point shown";
    }
    EXPECT_TRUE(game->SeatOf(P::BLUE).control->ActiveSelf());
    EXPECT_FALSE(game->SeatOf(P::RED).control->ActiveSelf()) << "a bot has no button";
    EXPECT_EQ(game->topTimerText->text, "60");

    Seconds(2);
    ASSERT_EQ(game->gameState, GS::PLAYING);
    EXPECT_TRUE(PauseButtonAtRight());
    EXPECT_EQ(audio().CountPlayed("go"), 1);
    EXPECT_EQ(audio().music, "music");
    for (auto& h : game->livePlayers) EXPECT_EQ(h->state, SS::PLAYING);

    // Food keeps coming, one every 1 to 2 s.
    Seconds(20);
    // Food still on the field and food already eaten are added together, since what has been eaten
    // disappears from the children. 20 s at one every 1 to 2 s gives 10 to 20 pieces, and the
    // upper bound leaves one to spare.
    size_t foods = 0;
    for (Object* o : game->object().Children()) foods += o->name == "Food" ? 1 : 0;
    int eaten = 0;
    for (P p : kAllPlayers) eaten += Points(p);
    EXPECT_GE(foods + size_t(eaten), 10u);
    EXPECT_LE(foods + size_t(eaten), 21u);

    // 20 + 38.5 = 58.5 s since play was seen to be on, so no result may be reported yet. The next
    // 1.5 s complete the 60.
    Seconds(38.5f);
    EXPECT_EQ(ReportedSeatLines(), 0);
    Seconds(1.5f);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(ReportedSeatLines(), 4);
    EXPECT_EQ(game->topTimerText->text, "0");
    EXPECT_EQ(audio().CountPlayed("victory"), 1);
    for (auto& h : game->livePlayers) EXPECT_EQ(h->state, SS::READY) << "stopped";
    for (P p : kAllPlayers)
        EXPECT_EQ(CountLog("GameMaster => HandleEndRoundEvent => " + std::string(PlayerName(p)) + " = " +
                           std::to_string(Points(p))),
                  1);
}

TEST_F(HungrySnakeTest, LeftAloneASnakeRunsInACircleOfSpeedOverTurnRate) {
    ToPlay(PM::ONE_PLAYER, 1);
    Snake* blue = SnakeOf(P::BLUE);
    // Starting at the centre leaves room for the whole circle, which is about 3.6 units across, so
    // the path is not cut short by a border.
    Teleport(blue, {0, 0}, 0);
    Frames(1);
    // Sample a second of path: the points lie on one circle.
    std::vector<Vec2> path;
    // Twenty samples 0.05 s apart cover one second, in which the head turns through 180 degrees,
    // so half the circle is tested.
    for (int i = 0; i < 20; ++i) {
        Seconds(0.05f);
        path.push_back(HeadOf(blue)->Pose().position);
    }
    // These three points are 0.3 s apart, or 54 degrees of turn each. They must not lie on a line,
    // because the divisor below would then be zero.
    Vec2 a = path[0], b = path[6], c = path[12];
    // Circumcentre of three points on the path.
    float d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    Vec2 centre{((a.SqrLength()) * (b.y - c.y) + (b.SqrLength()) * (c.y - a.y) + (c.SqrLength()) * (a.y - b.y)) / d,
                ((a.SqrLength()) * (c.x - b.x) + (b.SqrLength()) * (a.x - c.x) + (c.SqrLength()) * (b.x - a.x)) / d};
    // Radius is speed over turn rate in radians: 5.6 / 3.1416 = 1.78 units. Changing either the
    // speed or the turn rate changes how tightly a snake can turn.
    float expected = 280 * 0.02f / (180 * kDeg2Rad);  // 5.6 units/s at pi rad/s
    for (Vec2 p : path) EXPECT_NEAR(Vec2::Distance(p, centre), expected, 0.06f);
    EXPECT_NEAR(expected, 1.78f, 0.01f);
}

TEST_F(HungrySnakeTest, PressAndReleaseEachReverseTheTurnOnlyWhilePlaying) {
    Seats(PM::FOUR_PLAYER, 0);
    Create();
    game = HungrySnakeGameMaster::Instance;
    Seconds(0.5f);
    Snake* blue = SnakeOf(P::BLUE);
    ASSERT_NE(blue, nullptr);
    // Held through the countdown: the press does nothing yet...
    bool before = blue->isTurnLeft;
    Press(P::BLUE, true);
    Frames(1);
    EXPECT_EQ(blue->isTurnLeft, before);
    for (int i = 0; i < 300 && game->gameState != GS::PLAYING; ++i) Frames(1);
    // ...and the release in play reverses it: holding now means the other way.
    Press(P::BLUE, false);
    Frames(1);
    EXPECT_NE(blue->isTurnLeft, before);
    // Each edge of the button flips the direction once. The ignored press leaves the seat one flip
    // out of step: released now means the opposite of before, and held means the same as before.
    Press(P::BLUE, true);
    Frames(1);
    EXPECT_EQ(blue->isTurnLeft, before);
    Press(P::BLUE, false);
    Frames(1);
    EXPECT_NE(blue->isTurnLeft, before);

    // Turning left is counter-clockwise.
    blue->TurnLeft();
    float r0 = HeadOf(blue)->Pose().rotation;
    Seconds(0.25f);
    // A quarter of a second at 180 degrees/s turns the head by 45 degrees, so 30 leaves a margin.
    // The remainder brings the difference into -180 to 180: from 350 to 35 degrees is -315, which
    // becomes 45.
    EXPECT_GT(std::remainder(HeadOf(blue)->Pose().rotation - r0, 360.0f), 30);
    blue->TurnRight();
    r0 = HeadOf(blue)->Pose().rotation;
    Seconds(0.25f);
    EXPECT_LT(std::remainder(HeadOf(blue)->Pose().rotation - r0, 360.0f), -30);
}

TEST_F(HungrySnakeTest, PartsJoinOneEveryStepOfTheGapAndWalkTheHeadsPath) {
    ToPlay(PM::ONE_PLAYER, 1);
    Snake* blue = SnakeOf(P::BLUE);
    // Parts join at 0.2 and 0.4 s, which with the head makes 3. The following 0.2 s pass the 0.6 s
    // mark and bring the last waiting part, leaving the queue empty.
    Seconds(0.55f);
    EXPECT_EQ(blue->snakeBodyGO.size(), 3u) << "one part every 0.2 s";
    Seconds(0.2f);
    EXPECT_EQ(blue->snakeBodyGO.size(), 4u) << "the head and three parts";
    EXPECT_TRUE(blue->bodyParts.empty());
    // Each part stands where the one ahead stood 0.2 s before.
    std::vector<Vec2> headPath;
    // Records half a second of the head's path, well over the 0.2 s by which the first part
    // trails, so the point where that part stands now is among the samples.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        headPath.push_back(HeadOf(blue)->Pose().position);
    }
    Vec2 second = blue->snakeBodyGO[1]->Pose().position;
    float nearest = 1e9f;
    for (Vec2 p : headPath) nearest = std::min(nearest, Vec2::Distance(p, second));
    EXPECT_LT(nearest, 0.1f);
    // 0.2 s of path and the step or two the queue lags behind.
    EXPECT_NEAR(Vec2::Distance(HeadOf(blue)->Pose().position, second), 1.25f, 0.15f);
}

TEST_F(HungrySnakeTest, EatingScoresGrowsAndFoodOnceEatenFeedsNobodyElse) {
    ToPlay(PM::TWO_PLAYER, 0);
    Snake* blue = SnakeOf(P::BLUE);
    Snake* red = SnakeOf(P::RED);
    Seconds(1);
    red->Stop();  // kept away from the food until its turn
    // Taken after one second of play, when the initial parts have all joined. Any growth seen
    // later therefore comes from the food.
    size_t parts = blue->snakeBodyGO.size();
    Object* food = FoodAt({0, 0});
    // The handle turns false once the food is destroyed, whereas the plain pointer would be left
    // dangling. After the last wait only the handle is looked at.
    Handle<Object> foodLeft = food;
    Frames(1);
    Teleport(blue, {0, -0.3f}, 0);
    Frames(3);
    EXPECT_EQ(Points(P::BLUE), 1);
    EXPECT_EQ(game->SeatOf(P::BLUE).scoreText->text, "1");
    EXPECT_EQ(audio().CountPlayed("eat"), 1);
    auto* eaten = food->GetComponent<SnakeFood>();
    EXPECT_EQ(eaten->state, SnakeFood::State::ATE);

    // RED's head reaches the shrinking food a moment later: nothing for RED.
    red->Play();
    // Only a few frames after the bite the food is still there and shrinking, so RED really does
    // reach it. It is the eaten state that denies RED the point, not the food's absence.
    Teleport(red, {0, 0.3f}, 180);
    Frames(3);
    EXPECT_EQ(Points(P::RED), 0);
    EXPECT_EQ(Points(P::BLUE), 1);
    EXPECT_EQ(audio().CountPlayed("eat"), 1);

    Seconds(0.5f);
    EXPECT_EQ(blue->snakeBodyGO.size(), parts + 1) << "one part more for the bite";
    Seconds(0.6f);
    EXPECT_FALSE(foodLeft) << "gone a second after the bite";
}

TEST_F(HungrySnakeTest, SnakesPassThroughEachOtherAlsoWithPartsGrownLater) {
    ToPlay(PM::TWO_PLAYER, 0);
    Snake* blue = SnakeOf(P::BLUE);
    Snake* red = SnakeOf(P::RED);
    Seconds(1);
    // RED stays stopped so that it can neither take the food nor run into a border, and keeps its
    // head and three parts.
    red->Stop();
    FoodAt({0, 0});
    Frames(1);
    Teleport(blue, {0, -0.3f}, 0);
    Seconds(1);  // the initial parts and one for the food have joined BLUE
    PhysicsWorld& world = scene().physics();
    std::vector<Collider*> blues = blue->object().GetComponentsInChildren<Collider>();
    std::vector<Collider*> reds = red->object().GetComponentsInChildren<Collider>();
    // BLUE has its head, three initial parts and one from the food, and RED has its head and three
    // parts. These counts make sure that the late part is among the 5 x 4 = 20 pairs checked
    // below.
    ASSERT_EQ(blues.size(), 5u);
    ASSERT_EQ(reds.size(), 4u);
    // Ignoring is set per pair of colliders, so a part that joins later has to be paired with
    // those of the other snakes when it appears. A missed pair would let two snakes push each
    // other.
    for (Collider* b : blues)
        for (Collider* r : reds) EXPECT_TRUE(world.IsIgnoring(b, r));

    // Stopped and laid on top of each other, nothing pushes them apart.
    blue->Stop();
    red->Stop();
    Teleport(blue, {2, 1});
    Teleport(red, {2.2f, 1});
    // The part grown from the food is laid 0.3 units from RED's head, so the overlap includes the
    // one that joined last.
    blue->snakeBodyGO[4]->MoveTo({{2.2f, 1.3f}, 0});
    Seconds(0.5f);
    EXPECT_NEAR(HeadOf(blue)->Pose().position.x, 2, 1e-3f);
    EXPECT_NEAR(HeadOf(red)->Pose().position.x, 2.2f, 1e-3f);
    EXPECT_NEAR(blue->snakeBodyGO[4]->Pose().position.y, 1.3f, 1e-3f);
}

TEST_F(HungrySnakeTest, AHeadInTheCornerOfTwoBordersDiesOnceAndComesBackOnceAfterThreeSeconds) {
    ToPlay(PM::ONE_PLAYER, 1);
    Snake* blue = SnakeOf(P::BLUE);
    Seconds(0.5f);
    // Set by hand before the death, to show later that the return gives the seat a new snake but
    // leaves its points alone.
    game->playerScoreList[P::BLUE] = 5;
    // The top-right corner, where the top and the right strips overlap.
    Teleport(blue, {7.55f, 3.85f}, 45);
    // The head touches two borders at once here, so the death may be triggered twice. One sound
    // and one entry in the died list show that the second contact does nothing.
    Frames(2);
    EXPECT_EQ(blue->state, SS::DIED);
    EXPECT_EQ(audio().CountPlayed("die"), 1);
    ASSERT_EQ(game->diedPlayers.size(), 1u);
    EXPECT_EQ(game->diedPlayers[0].Get(), blue);
    EXPECT_EQ(LiveSnakesOf(P::BLUE), 0);
    // Its parts stop, shrink away and are gone within 0.9 s.
    for (auto& part : blue->snakeBodyGO) EXPECT_EQ(part->Body()->Velocity().Length(), 0);
    Seconds(1);
    EXPECT_EQ(blue->object().ChildCount(), 0u);

    // Together with the second above this is 2.9 s after the death, plus at most two frames. The
    // next 0.2 s cross the 3 s mark.
    Seconds(1.9f);
    EXPECT_EQ(LiveSnakesOf(P::BLUE), 0) << "back after 3 s, not before";
    Seconds(0.2f);
    EXPECT_EQ(LiveSnakesOf(P::BLUE), 1) << "one new snake, not two";
    Snake* again = SnakeOf(P::BLUE);
    EXPECT_EQ(again->state, SS::PLAYING);
    EXPECT_EQ(Points(P::BLUE), 5) << "the seat keeps its points";
    // Long enough for a second return to show itself, had the double contact started one.
    Seconds(5);
    EXPECT_EQ(LiveSnakesOf(P::BLUE), 1);
    // (RED's bot may have met the border meanwhile.)
    int blueDeaths = 0;
    // The list also takes in other seats' snakes and its handles may be empty, so both the handle
    // and the seat are checked before counting.
    for (auto& dead : game->diedPlayers) blueDeaths += dead && dead->playerID == P::BLUE ? 1 : 0;
    EXPECT_EQ(blueDeaths, 1);
}

TEST_F(HungrySnakeTest, NothingDiesOutsidePlayAndNoSnakeReturnsAfterTheEnd) {
    ToPlay(PM::TWO_PLAYER, 0);
    Snake* blue = SnakeOf(P::BLUE);
    Snake* red = SnakeOf(P::RED);
    // A death 2 s before the end: no new snake.
    game->roundTimer = 2;
    Teleport(blue, {0, -3.9f}, 180);
    Frames(2);
    EXPECT_EQ(blue->state, SS::DIED);
    // The round ends while the return, due 3 s after the death, is still about a second away. The
    // later wait of 2 s goes past that moment.
    Seconds(2.1f);
    ASSERT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(red->state, SS::READY);
    // Stopped snakes touch the border harmlessly.
    Teleport(red, {0, 3.9f}, 0);
    Frames(2);
    EXPECT_EQ(red->state, SS::READY);
    Seconds(2);
    EXPECT_EQ(LiveSnakesOf(P::BLUE), 0);
    EXPECT_EQ(audio().CountPlayed("die"), 1);
}

TEST_F(HungrySnakeTest, ABotTurnsAwayWhenItSeesTheBorderAhead) {
    ToPlay(PM::ONE_PLAYER, 1);
    Snake* red = SnakeOf(P::RED);
    SnakeHead* head = red->Head();
    ASSERT_TRUE(red->isBOT);
    Teleport(red, {0, 0}, 0);
    // Cleared by hand so that the flag found afterwards can only come from the look made below,
    // and not from one made during the countdown or play.
    head->isTargetedBorder = false;
    head->aiTurnTimer = 0;
    bool before = red->isTurnLeft;
    // 3 units below the top border, facing it: within reach of its look.
    Teleport(red, {0, 0.7f}, 0);
    // Called directly after the move with no frame between, so the bot looks from exactly this
    // spot. With a frame in between it would already have moved and turned.
    head->ShootRay();
    EXPECT_TRUE(head->isTargetedBorder);
    EXPECT_NE(red->isTurnLeft, before);
    // Facing away, it sees nothing.
    head->isTargetedBorder = false;
    // The centre is farther from the bottom border than the 3 units tested above, and at that
    // distance the look no longer reports it.
    Teleport(red, {0, 0}, 180);
    head->ShootRay();
    EXPECT_FALSE(head->isTargetedBorder);
}

TEST_F(HungrySnakeTest, BotsFillTheRoundAndScore) {
    AllBots(DL::EASY);
    PlayThroughDriver();
    // Covers the driver's start, the countdown and the 60 s of the round.
    Seconds(65);
    game = HungrySnakeGameMaster::Instance;
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    int total = 0;
    for (P p : kAllPlayers) total += Points(p);
    EXPECT_GT(total, 10) << "bots find food";
}

TEST_F(HungrySnakeTest, ADeathReturnsASnakeOnlyIfThreeSecondsAreLeftForIt) {
    struct Case {
        float left;  // seconds on the clock at the death
        int snakesAtTheEnd;
    };
    // With 3.4 s left the snake is back 0.4 s before the end. With 2.9 s the round is over 0.1 s
    // before the return would come, and with 0.5 s long before it.
    for (Case c : {Case{3.4f, 1}, Case{2.9f, 0}, Case{0.5f, 0}}) {
        Fresh();
        ToPlay(PM::TWO_PLAYER, 0);
        Snake* blue = SnakeOf(P::BLUE);
        game->roundTimer = c.left;
        Teleport(blue, {0, -3.9f}, 180);
        Frames(2);
        ASSERT_EQ(blue->state, SS::DIED) << c.left;
        Seconds(c.left + 1);
        ASSERT_EQ(game->gameState, GS::END_ROUND) << c.left;
        // Even in the shortest case 0.5 + 1 + 3 = 4.5 s have now passed since the death, so a late
        // return would have happened by now.
        Seconds(3);
        EXPECT_EQ(LiveSnakesOf(P::BLUE), c.snakesAtTheEnd) << c.left << " s left";
        if (c.snakesAtTheEnd) {
            EXPECT_EQ(SnakeOf(P::BLUE)->state, SS::READY) << "stopped with the others";
        }
    }
}

TEST_F(HungrySnakeTest, HarderBotsTurnForFoodAheadEasyOnesDoNot) {
    struct Case {
        DL level;
        Vec2 food;  // from a head at the centre facing up, turning right
        bool turnsLeft;
    };
    // The near food is about 1.2 units away and 14 degrees to the left, the far one 3.6 units away
    // and 34 degrees to the left. MEDIUM turns only for the near one and HARD for both. The last
    // row has food on the side the bot is turning to already, so nothing changes.
    const Case cases[] = {
        {DL::EASY, {-0.3f, 1.2f}, false},  {DL::MEDIUM, {-0.3f, 1.2f}, true}, {DL::HARD, {-0.3f, 1.2f}, true},
        {DL::MEDIUM, {-2, 3}, false},      {DL::HARD, {-2, 3}, true},         {DL::HARD, {2, 3}, false},
    };
    for (const Case& c : cases) {
        Fresh();
        ToPlay(PM::ONE_PLAYER, 1);
        Snake* red = SnakeOf(P::RED);
        game->SetBotLevel(P::RED, c.level);
        Teleport(SnakeOf(P::BLUE), {5, -2}, 0);  // far from the food, so it is RED's
        Teleport(red, {0, 0}, 0);
        // The direction is fixed and the timer set to zero, so that no random flip is due and a
        // change of direction can only come from the food.
        red->isTurnLeft = false;
        red->Head()->aiTurnTimer = 0;
        FoodAt(c.food);
        // A single frame, so the result is the bot's first decision from the given pose and not
        // the outcome of several.
        Frames(1);
        EXPECT_EQ(red->isTurnLeft, c.turnsLeft) << int(c.level) << " food at " << c.food.x << "," << c.food.y;
    }
}

TEST_F(HungrySnakeTest, HarderBotsKeepTheirWayClearOfTheBorder) {
    struct Case {
        DL level;
        bool turnLeft;     // heading right just under the top border
        float turnTimer;   // a random flip is due
        bool turnsLeftAfter;
    };
    // At y 2.4 heading right, a left turn would carry the head up to 2.4 + 2 x 1.78 = 5.96, past
    // the border near 3.8. A right turn goes down to about -1.2 and stays clear.
    const Case cases[] = {
        // Turning up into the border: the harder bots turn down at once, the easy one not yet.
        {DL::EASY, true, 0, true},
        {DL::MEDIUM, true, 0, false},
        {DL::HARD, true, 0, false},
        // Turning down, away from it, with a random flip due: only the easy one flips up.
        {DL::EASY, false, 1.5f, true},
        {DL::MEDIUM, false, 1.5f, false},
        {DL::HARD, false, 1.5f, false},
    };
    for (const Case& c : cases) {
        Fresh();
        ToPlay(PM::ONE_PLAYER, 1);
        Snake* red = SnakeOf(P::RED);
        game->SetBotLevel(P::RED, c.level);
        Teleport(red, {0, 2.4f}, -90);
        red->isTurnLeft = c.turnLeft;
        red->Head()->isTargetedBorder = false;
        red->Head()->aiTurnTimer = c.turnTimer;
        Frames(1);
        EXPECT_EQ(red->isTurnLeft, c.turnsLeftAfter) << int(c.level) << " turning left " << c.turnLeft;
    }
}

// Two levels side by side in all-bot rounds: the higher level's seats eat more and die less.
class HungrySnakeLevelsTest : public HungrySnakeTest, public ::testing::WithParamInterface<LevelMatchup> {};

TEST_P(HungrySnakeLevelsTest, TheHigherLevelEatsMoreAndDiesLess) {
    // The same sides and seed go to both Levels and Higher, so that each seat's food and deaths
    // are credited to the level it really played at.
    constexpr std::array<bool, 4> kSide{true, false, true, false};
    int food[2] = {}, deaths[2] = {};  // lower, higher
    // Food and deaths are summed over four seeded rounds before they are compared, since a single
    // round could go to the weaker bots by chance.
    for (int seed = 1; seed <= 4; ++seed) {
        FreshBots(uint64_t(seed));
        Create(GetParam().Levels(kSide, seed));
        game = HungrySnakeGameMaster::Instance;
        Seconds(64);
        ASSERT_EQ(game->gameState, GS::END_ROUND) << seed;
        for (P p : kAllPlayers) {
            bool higher = GetParam().Higher(kSide, p, seed);
            // The flag serves as the index: false is 0 for the lower level, true is 1 for the
            // higher one.
            food[higher] += Points(p);
            for (auto& dead : game->diedPlayers) deaths[higher] += dead && dead->playerID == p ? 1 : 0;
        }
    }
    EXPECT_GT(food[1], food[0]) << "food: higher " << food[1] << ", lower " << food[0];
    EXPECT_LT(deaths[1], deaths[0]) << "deaths: higher " << deaths[1] << ", lower " << deaths[0];
}

// The higher level comes first in each pair. Comparing HARD with EASY directly as well shows that
// the order holds across both steps.
INSTANTIATE_TEST_SUITE_P(Levels, HungrySnakeLevelsTest,
                         ::testing::Values(LevelMatchup{DL::MEDIUM, DL::EASY}, LevelMatchup{DL::HARD, DL::MEDIUM},
                                           LevelMatchup{DL::HARD, DL::EASY}));
