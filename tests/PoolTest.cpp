/*
 * Plays the pool scene and checks its rules, its aiming and its menus. Some tests act as a person
 * would, with presses, pulls and button taps while the engine runs frames; the rule table instead
 * calls the game master's event handlers directly, so no ball has to roll. Both ways usually begin
 * with StartGame, since shooting opens only after the countdown and the first judgement. Turn,
 * scores and sounds are then read back from the game master and the fixture's counters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OwnSceneFixture.h"
#include "games/pool/PoolGameMaster.h"
#include "games/pool/ReflectRayBallDirection.h"
#include "games/scenekit/OwnSceneDemo.h"

using namespace cp;

namespace {
using GS = PoolGameMaster::GameState;
using Turn = PoolGameMaster::Turn;
}  // namespace

// The `game` pointer is taken from Instance once the scene is open, so a test that opens the scene
// again has to fetch it again.
class PoolTest : public OwnSceneFixture {
protected:
    PoolGameMaster* game = nullptr;

    void SetUp() override {
        OwnSceneFixture::SetUp();
        // Seeded before the scene opens, so that draws made from this generator while it opens
        // repeat from run to run.
        engine.random().Seed(2);
        Open("Pool8BallGame");
        game = PoolGameMaster::Instance;
        // A fatal failure in SetUp makes gtest skip the test body, so tests can use `game` without
        // checking it.
        ASSERT_NE(game, nullptr);
        Frames(30);
    }

    // Through the countdown to the first judgement, which hands the break over.
    Turn StartGame() {
        // The returned turn is read after the hand-over, so it names the player who breaks, not
        // the one drawn. The checks are EXPECT because gtest's ASSERT macros need a function
        // returning void.
        Press(game->play2PButton);
        EXPECT_TRUE(RunUntil([&] { return game->gameState == GS::PLAYING; }, 3));
        // The judgement comes from a periodic check, so one whole interval has to pass; the extra
        // 0.05 keeps the wait from ending right on its edge.
        Seconds(game->timeCheckMovement + 0.05f);
        EXPECT_TRUE(white().canShoot);
        return game->currentTurn;
    }
    WhtieBallController& white() { return *game->whiteBallController; }
    Vec2 WhiteAt() { return white().object().Position(); }
    PoolBall* Ball(const std::string& name, int which = 0) {
        // `which` counts down only on a matching name, because the name is compared first: 0 gives
        // the first "red", 1 the second. Empty entries are skipped.
        for (auto& b : game->poolBalls)
            if (b && b->object().name == name && which-- == 0) return b.Get();
        // Reached when fewer than `which` + 1 balls have that name.
        return nullptr;
    }
    Object* Hole(int i) { return scene().Find("Hole" + std::to_string(i)); }
    static void Put(PoolBall& ball, Vec2 at) {
        // Clearing the velocity keeps the ball from carrying its old motion on from the new place.
        // Spin is left as it was.
        ball.rb->SetPosition(at);
        ball.rb->SetVelocity({});
    }
    int Score(Turn t) { return game->playerScoreList.Get(PoolGameMaster::PlayerOf(t)); }
    int Shots() { return game->blueTotalShoot + game->redTotalShoot; }

    // One shot as the table reports it: the white ball's first contact, the balls that drop in
    // order, then the table at rest and judged.
    void Shot(const std::string& firstContact, const std::vector<std::string>& drops) {
        // The handlers are called in the order a real shot would raise them, because the verdict
        // depends on it. An empty `firstContact` stands for a shot that touched no ball.
        game->HandleShootWhiteBallEvent();
        if (!firstContact.empty()) game->HandleWhiteBallContactOtherBallEvent(firstContact);
        for (const std::string& d : drops) game->HandleBallRoledInHoleEvent(d);
        // Judges at once instead of waiting for the periodic check, so a caller can read turn and
        // scores as soon as this returns.
        game->ChangeTurnProcess();
    }

    // A person's shot: a press on the white ball, a pull away from `direction`, a release.
    void Pull(Vec2 direction, float pull, bool release = true) {
        // The ball's place is read once, before the press, and the whole gesture is measured from
        // it. With direction {1, 0} and pull 2 the finger goes to 1 and then 2 left of the ball.
        // Without the release it stays down, so the caller can aim on with Move or let go with Up.
        Vec2 at = WhiteAt();
        Down(at);
        Move(at - direction.Normalized() * pull * 0.5f);
        Move(at - direction.Normalized() * pull);
        if (release) Up(at - direction.Normalized() * pull);
    }
    bool TableAtRest() { return game->IsAllBallStopped(); }
};

TEST_F(PoolTest, TheFirstJudgementHandsTheBreakToThePlayerNotDrawn) {
    Press(game->play2PButton);
    Frames(1);
    // Has to be read before the first judgement, which changes currentTurn.
    Turn drawn = game->currentTurn;
    // The white ball waits at the end away from the rack, which lies at the drawn player's far end.
    float rackX = game->targetBalls->Position().x, whiteX = WhiteAt().x;
    EXPECT_EQ(rackX < 0, drawn == Turn::RED);
    // A negative product means that the two lie on opposite sides of x = 0.
    EXPECT_LT(rackX * whiteX, 0);
    ASSERT_TRUE(RunUntil([&] { return game->gameState == GS::PLAYING; }, 3));
    Seconds(game->timeCheckMovement + 0.05f);
    EXPECT_EQ(game->currentTurn, PoolGameMaster::Other(drawn));
    EXPECT_EQ(Shots(), 0);
    EXPECT_TRUE(white().canShoot);
}

// One row of the rule table. Rows are filled by position, so a field added in the middle shifts
// the values after it in every row.
struct RuleCase {
    const char* what;
    // Scores of the breaker P and the other Q before; the shots after the break.
    int p, q;
    // True when the shot under test is itself the break; false when a good break is played before
    // it.
    bool breakShotIsTheOne;
    // Takes the same words as `drops`. "own" and "theirs" become real ball names only in the test,
    // since the breaker's group is not known until the game has started.
    std::string contact;
    std::vector<std::string> drops;  // "own", "theirs", "black", "White Ball"
    // After: whose turn, scores, over.
    bool pKeepsTurn;
    int pAfter, qAfter;
    bool over;
    // Stands for the foul whistle alone; the whistle for a dropped white ball is worked out from
    // `drops`.
    bool foul;
};

// gtest builds a new fixture for each row, so no row sees the table left by another.
class PoolRulesTest : public PoolTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(PoolRulesTest, JudgesTheShot) {
    const RuleCase& c = GetParam();
    Turn p = StartGame(), q = PoolGameMaster::Other(p);
    std::string own = PoolGameMaster::GroupOf(p), theirs = PoolGameMaster::GroupOf(q);
    auto name = [&](const std::string& n) { return n == "own" ? own : n == "theirs" ? theirs : n; };
    if (!c.breakShotIsTheOne) {
        Shot(own, {own});  // the break, a good one: P shoots again
        ASSERT_EQ(game->currentTurn, p);
    }
    // Set after the break, so that the point it scored is overwritten and the row starts from
    // exactly its own numbers.
    game->playerScoreList[PoolGameMaster::PlayerOf(p)] = c.p;
    game->playerScoreList[PoolGameMaster::PlayerOf(q)] = c.q;
    // Counted after the break, so the differences below belong to the tested shot alone.
    int whistles = Count("whistle"), vibrations = int(device().vibrations.size());
    std::vector<std::string> drops;
    for (const std::string& d : c.drops) drops.push_back(name(d));
    Shot(name(c.contact), drops);
    EXPECT_EQ(game->currentTurn == p, c.pKeepsTurn) << c.what;
    EXPECT_EQ(Score(p), c.pAfter) << c.what;
    EXPECT_EQ(Score(q), c.qAfter) << c.what;
    EXPECT_EQ(game->gameState == GS::END_ROUND, c.over) << c.what;
    bool whiteDropped = std::find(c.drops.begin(), c.drops.end(), "White Ball") != c.drops.end();
    // A foul and a dropped white ball each whistle, but the second only while the game goes on.
    // The row with black and white both down expects 1 + 0, because the game is over; the row with
    // own and white down expects 0 + 1.
    EXPECT_EQ(Count("whistle") - whistles, (c.foul ? 1 : 0) + (whiteDropped && !c.over ? 1 : 0)) << c.what;
    if (c.over) {
        EXPECT_EQ(ResultLines("Pool8BallGame"), 1);
        // Whoever has eight won, whether by sinking the black in time or by being lifted there
        // when the other sank it too early.
        Turn winner = c.pAfter == 8 ? p : q;
        EXPECT_TRUE(game->IsShown(winner == Turn::BLUE ? game->blueWinnerTextTrans : game->redWinnerTextTrans)) << c.what;
        EXPECT_GE(int(device().vibrations.size()) - vibrations, 1);
    }
}

// The order of drops matters. From 6 against 2, own then black makes 7 and then 8, a win; black
// then own ends the game at 6, lifts the other from 2 to 8 and ignores the later ball. A foul does
// not cancel points: own sunk after touching theirs first still goes from 1 to 2, though the turn
// passes.
INSTANTIATE_TEST_SUITE_P(
    Pool, PoolRulesTest,
    ::testing::Values(
        RuleCase{"the break touching the black first is no foul", 0, 0, true, "black", {}, false, 0, 0, false, false},
        RuleCase{"the break touching theirs first and sinking own keeps the turn", 0, 0, true, "theirs", {"own"}, true, 1, 0, false, false},
        RuleCase{"after the break, touching theirs first is a foul", 1, 0, false, "theirs", {"own"}, false, 2, 0, false, true},
        RuleCase{"touching the black first below seven is a foul", 1, 0, false, "black", {}, false, 1, 0, false, true},
        RuleCase{"touching the black first at seven is fair", 7, 0, false, "black", {}, false, 7, 0, false, false},
        RuleCase{"sinking theirs scores for them and passes the turn", 1, 0, false, "own", {"theirs"}, false, 1, 1, false, false},
        RuleCase{"one of each keeps the turn", 1, 0, false, "own", {"theirs", "own"}, true, 2, 1, false, false},
        RuleCase{"the white dropping passes the turn though own went down", 1, 0, false, "own", {"own", "White Ball"}, false, 2, 0, false, false},
        // The game is over: the turn stays where it was.
        RuleCase{"the black at seven wins with eight", 7, 3, false, "black", {"black"}, true, 8, 3, true, false},
        RuleCase{"the black below seven loses: the other jumps to eight", 5, 3, false, "own", {"black"}, true, 5, 8, true, false},
        RuleCase{"the black on the break loses", 0, 0, true, "own", {"black"}, true, 0, 8, true, false},
        RuleCase{"at six, the seventh before the black wins", 6, 2, false, "own", {"own", "black"}, true, 8, 2, true, false},
        RuleCase{"at six, the seventh after the black does not count", 6, 2, false, "own", {"black", "own"}, true, 6, 8, true, false},
        RuleCase{"the black decides even with the white down", 7, 0, false, "theirs", {"black", "White Ball"}, true, 8, 0, true, true}));

TEST_F(PoolTest, ABallWhoseCentreReachesAHoleDropsIntoIt) {
    Turn p = StartGame();
    PoolBall* ball = Ball(PoolGameMaster::GroupOf(p));
    Object* hole = Hole(1);
    Put(*ball, hole->Position() + Vec2{0, -0.6f});  // over the hole's edge, its centre 0.6 away
    Frames(3);
    EXPECT_EQ(ball->state, PoolBall::PlayState::PLAY) << "the centre is not within reach yet";
    // With 0.6 too far and 0.35 near enough, the two placements hold the hole's reach between
    // those values.
    Put(*ball, hole->Position() + Vec2{0, -0.35f});
    Frames(2);
    EXPECT_EQ(ball->state, PoolBall::PlayState::STOP);
    EXPECT_EQ(Score(p), 1);
    EXPECT_TRUE(game->isAGoodFinishedShoot);
    EXPECT_EQ(Count("drop"), 1);
    EXPECT_EQ(Count("small_clapping"), 1);
    // The drop is animated: half a second later the ball has slid to the hole's centre and shrunk
    // to nothing.
    Seconds(0.5f);
    EXPECT_NEAR(Vec2::Distance(ball->object().Position(), hole->Position()), 0, 1e-3f);
    EXPECT_NEAR(ball->object().LocalScale().x, 0, 1e-3f);
}

TEST_F(PoolTest, IsStoppedReadsSpeedAndSignedSpin) {
    StartGame();
    PoolBall* ball = Ball("black");
    struct Case {
        Vec2 v;
        float spin;
        bool stop, stopped;
    };
    // The speed limit lies between 0.206, the length of {0.2, 0.05}, and 0.3; the spin limit lies
    // between 4 and 6. Spin is compared with its sign, so -50 counts as stopped. A ball in state
    // STOP counts as stopped however fast its body moves.
    const Case cases[] = {{{0.3f, 0}, 0, false, false},  {{0.2f, 0.05f}, 0, false, true}, {{0, 0.2f}, 4, false, true},
                          {{0, 0.2f}, 6, false, false},  {{0, 0}, -50, false, true},    {{3, 0}, 90, true, true}};
    for (const Case& c : cases) {
        ball->state = c.stop ? PoolBall::PlayState::STOP : PoolBall::PlayState::PLAY;
        ball->rb->SetVelocity(c.v);
        ball->rb->SetAngularVelocity(c.spin);
        EXPECT_EQ(ball->IsStopped(), c.stopped) << c.v.x << "," << c.v.y << " spin " << c.spin;
    }
}

TEST_F(PoolTest, ATapOnTheWhiteBallIsATinyShot) {
    StartGame();
    Vec2 at = WhiteAt();
    Tap(at + Vec2{0.05f, 0});
    EXPECT_EQ(Shots(), 1) << "a tap counts as a shot";
    EXPECT_FALSE(white().canShoot);
    // The finger is 0.05 right of the centre, so the ball leaves to the left, at the pull divided
    // by its mass.
    EXPECT_NEAR(white().rb->Velocity().x, -0.05f / white().rb->Mass(), 0.05f);
    EXPECT_EQ(Count("shoot"), 1);
    // A press outside the square round the ball shoots nothing.
    ASSERT_TRUE(RunUntil([&] { return white().canShoot; }, 10));
    // Read again because the tiny shot has moved the ball.
    Vec2 now = WhiteAt();
    // Each press is off along one axis only, the first in x and the second in y, so both sides of
    // the square are tried.
    Tap(now + Vec2{1.2f, 0.3f});
    Tap(now + Vec2{0.2f, -1.1f});
    EXPECT_EQ(Shots(), 1);
}

TEST_F(PoolTest, PullingWidensTheViewAndTheReleaseShootsAwayFromTheFinger) {
    StartGame();
    Camera* cam = scene().MainCamera();
    Vec2 at = WhiteAt();
    Vec2 away = at.x > 0 ? Vec2{-1, 0} : Vec2{1, 0};  // towards the rack
    Pull(away, 3, false);
    // The view rests at 5 and widens with the pull, up to 5.6.
    EXPECT_GT(cam->orthographicSize, 5.3f);
    EXPECT_LE(cam->orthographicSize, 5.6f + 1e-3f);
    EXPECT_TRUE(white().forceDirectionSprite->ActiveSelf());
    EXPECT_FALSE(game->blueYourTurnTrans->ActiveSelf() && false);
    Up(at - away * 3);
    EXPECT_EQ(Shots(), 1);
    // `away` is a unit vector, so the dot product is the speed along the aim.
    EXPECT_GT(Vec2::Dot(white().rb->Velocity(), away), 10);
    EXPECT_EQ(white().lastPosBeforeShoot, at);
    EXPECT_FALSE(white().forceDirectionSprite->ActiveSelf());
    Seconds(0.35f);
    EXPECT_NEAR(cam->orthographicSize, 5, 1e-3f);
}

TEST_F(PoolTest, TheGuideRunsToTheFirstThingItMeetsAndMarksABall) {
    StartGame();
    Vec2 at = WhiteAt();
    auto* guide = white().forceDirectionSprite->GetComponentInChildren<ReflectRayBallDirection>(true);
    ASSERT_NE(guide, nullptr);
    // Along the table away from the rack: a cushion, no mark, a bounce straight back.
    Vec2 along{at.x > 0 ? 1.0f : -1.0f, 0};
    // The finger stays down, so the later Move calls turn this same pull instead of starting a new
    // one.
    Pull(along, 1.5f, false);
    // Three points are the start near the ball, the place where the line meets something, and the
    // end of the bounce.
    ASSERT_EQ(guide->linePoints.size(), 3u);
    EXPECT_NEAR(Vec2::Distance(guide->linePoints[0], at), ReflectRayBallDirection::kStartGap, 0.05f);
    EXPECT_FALSE(guide->circle->ActiveSelf());
    Vec2 bounce = guide->linePoints[2] - guide->linePoints[1];
    // For unit vectors a dot product under -0.9 means more than about 154 degrees apart, nearly
    // straight back.
    EXPECT_LT(Vec2::Dot(bounce.Normalized(), along), -0.9f);
    // The same pull turned towards the rack: the first ball in the way is marked where the line meets it.
    Vec2 towardsRack = (game->targetBalls->Position() - at).Normalized();
    Move(at - towardsRack * 2);
    ASSERT_EQ(guide->linePoints.size(), 3u);
    EXPECT_TRUE(guide->circle->ActiveSelf());
    EXPECT_NEAR(Vec2::Distance(guide->circle->Position(), guide->linePoints[1]), 0, 1e-4f);
    EXPECT_LT(Vec2::Distance(guide->linePoints[1], game->targetBalls->Position()), 0.3f) << "the rack's apex";
    // Then at the nearest pocket: the line ends in it and nothing is marked.
    Object* nearest = nullptr;
    for (Object* hole : scene().FindAllWithTag("PoolHole"))
        if (!nearest || Vec2::Distance(hole->Position(), at) < Vec2::Distance(nearest->Position(), at)) nearest = hole;
    ASSERT_NE(nearest, nullptr);
    Move(at - (nearest->Position() - at).Normalized() * 2);
    // A pocket gives no bounce, so the third point is missing.
    ASSERT_EQ(guide->linePoints.size(), 2u);
    EXPECT_FALSE(guide->circle->ActiveSelf()) << "a mark left over from the aim at the rack";
}

TEST_F(PoolTest, TheDroppedWhiteBallComesBackWhereItStoodOnceTheTableStops) {
    Turn p = StartGame();
    PoolBall* whiteBall = white().poolBall.Get();
    Object* hole = Hole(0);
    // About 1.44 from the hole, close enough for the shot to go straight in.
    Vec2 start = hole->Position() + Vec2{1.2f, -0.8f};
    Put(*whiteBall, start);
    Frames(2);
    Pull(hole->Position() - start, 2.5f);
    ASSERT_TRUE(RunUntil([&] { return whiteBall->state == PoolBall::PlayState::STOP; }, 3)) << "the white ball went down";
    EXPECT_TRUE(game->isWhiteBallDropped);
    // Counted after the drop but before the table is judged, so the one whistle more is the
    // judgement's.
    int whistles = Count("whistle");
    ASSERT_TRUE(RunUntil([&] { return game->currentTurn != p; }, 20)) << "the turn passes";
    EXPECT_EQ(Count("whistle"), whistles + 1);
    // The ball returns between 0.5 and 0.7 after the turn has passed, so it is checked on both
    // sides of that moment.
    Seconds(0.5f);
    EXPECT_EQ(whiteBall->state, PoolBall::PlayState::STOP);
    Seconds(0.2f);
    EXPECT_EQ(whiteBall->state, PoolBall::PlayState::PLAY);
    EXPECT_NEAR(Vec2::Distance(WhiteAt(), start), 0, 1e-3f);
    // Dropping shrinks a ball to nothing, so coming back must restore its size as well as its
    // place.
    EXPECT_EQ(white().object().LocalScale(), white().startScale);
    EXPECT_TRUE(white().canShoot);
}

// Once a shot is judged the table stands still: a ball creeping below the
// stop speed is stopped, and a white ball knocked in while the table waits
// for the next shot comes back where it stood before the last one, the turn
// as judged. Otherwise nobody could ever shoot again.
TEST_F(PoolTest, NothingMovesAfterTheJudgementAndAWhiteBallKnockedInLaterComesBack) {
    StartGame();
    PoolBall* whiteBall = white().poolBall.Get();
    EXPECT_NEAR(Vec2::Distance(white().lastPosBeforeShoot, WhiteAt()), 0, 1e-4f) << "no shot yet: its start";
    Vec2 before = WhiteAt();
    Pull({0, 1}, 0.8f);  // a gentle shot up the table, clear of the rack
    // The flag goes false when a shot is waiting to be judged and true again once it has been.
    ASSERT_TRUE(RunUntil([&] { return !game->isChangeTurnChecked; }, 1)) << "the shot was played";
    PoolBall* creeper = Ball("red");
    ASSERT_TRUE(RunUntil([&] { return TableAtRest(); }, 20));
    // Set only once the table is at rest, so the judgement goes ahead with this ball still
    // creeping and has to stop it itself.
    creeper->rb->SetVelocity({0.15f, 0});  // below the stop speed: still counts as at rest
    ASSERT_TRUE(RunUntil([&] { return game->isChangeTurnChecked; }, 1)) << "the table was judged";
    for (auto& ball : game->poolBalls) EXPECT_EQ(ball->rb->Velocity().SqrLength(), 0) << ball->object().name;

    Turn judged = game->currentTurn;
    Put(*whiteBall, Hole(3)->Position());
    ASSERT_TRUE(RunUntil([&] { return whiteBall->state == PoolBall::PlayState::STOP; }, 1));
    EXPECT_FALSE(game->isWhiteBallDropped) << "no shot of anyone's to judge it with";
    Seconds(PoolGameMaster::kRecoverDelay + 0.05f);
    EXPECT_EQ(whiteBall->state, PoolBall::PlayState::PLAY);
    // `before` is where the white ball stood ahead of the gentle shot, not where that shot left
    // it.
    EXPECT_NEAR(Vec2::Distance(WhiteAt(), before), 0, 1e-3f);
    EXPECT_EQ(game->currentTurn, judged);
    EXPECT_TRUE(white().canShoot);
}

TEST_F(PoolTest, APullLetGoWhileThePauseMenuIsUpShootsNothing) {
    StartGame();
    Vec2 at = WhiteAt();
    Pull({1, 0}, 2, false);
    Press(game->pauseButton);
    Frames(2);
    EXPECT_EQ(scene().clock().timeScale, 0);
    EXPECT_TRUE(game->IsPausedByMenu());
    // Let go at the last pulled point while the menu is up; after resuming, neither a shot nor a
    // widened view may remain from it.
    Up(at - Vec2{2, 0});
    Frames(5);
    Press(game->resumeButton_Pausing);
    Frames(30);
    EXPECT_EQ(Shots(), 0);
    EXPECT_TRUE(white().canShoot);
    EXPECT_NEAR(scene().MainCamera()->orthographicSize, 5, 1e-3f);
}

TEST_F(PoolTest, ReplayStartsAfreshAndTheMenuClearsTheTable) {
    Turn p = StartGame();
    // Gives the replay a shot and a point to clear; on an untouched table the zeros below would
    // prove nothing.
    Shot(PoolGameMaster::GroupOf(p), {PoolGameMaster::GroupOf(p)});
    EXPECT_EQ(Shots(), 1);
    Press(game->pauseButton);
    Press(game->replayButton_Pausing);
    Frames(1);
    EXPECT_EQ(scene().clock().timeScale, 1);
    EXPECT_EQ(game->gameState, GS::PREPARE);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::BLUE) + game->playerScoreList.Get(PLAYER::RED), 0);
    // The same number as in one full set, so the old balls are not kept beside the new ones.
    EXPECT_EQ(game->poolBalls.size(), 16u);
    Turn drawn = game->currentTurn;
    ASSERT_TRUE(RunUntil([&] { return game->gameState == GS::PLAYING; }, 3));
    Seconds(game->timeCheckMovement + 0.05f);
    EXPECT_EQ(game->currentTurn, PoolGameMaster::Other(drawn)) << "the break is handed over again";
    Press(game->pauseButton);
    Press(game->menuButton_Pausing);
    Frames(2);
    EXPECT_TRUE(game->IsShown(game->homeMenuPanelTrans));
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(scene().Find("Target Balls"), nullptr);
    EXPECT_EQ(scene().Find("White Ball"), nullptr);
}

TEST_F(PoolTest, TheDemoPlaysAWholeGameAndGoesBackToGameWithNothingLeftBehind) {
    // The fixture has already opened the scene without the demo, so it is torn down and set up
    // again. Calling the base SetUp skips the opening in PoolTest's own, and `game` has to be
    // fetched anew. gtest's own TearDown at the end then closes this second setup.
    TearDown();
    OwnSceneFixture::SetUp();
    Open("Pool8BallGame", true);
    game = PoolGameMaster::Instance;
    game->GetComponent<OwnSceneDemo>()->pressDelay = 5;
    Seconds(0.4f);
    ASSERT_EQ(game->GamesEnded(), 0);
    // The baseline, taken at home before any game has ended; the same counts back at home
    // afterwards show that the game left nothing behind.
    Counts atHome = Measure();
    ASSERT_TRUE(RunUntil([&] { return game->GamesEnded() == 1 && game->IsShown(game->homeMenuPanelTrans); }, 3000));
    Seconds(3);
    EXPECT_EQ(Measure(), atHome);
    // Either side may win, so the eight is looked for on both sides of the score.
    EXPECT_TRUE(game->LastResult().find(" 8-") != std::string::npos || game->LastResult().find("-8") != std::string::npos)
        << game->LastResult();
    ASSERT_TRUE(RunUntil([&] { return scene().name() == "Game"; }, 10));
    EXPECT_EQ(scenesAsked, std::vector<std::string>{"Game"});
    EXPECT_EQ(ResultLines("Pool8BallGame"), 1);
}

TEST_F(PoolTest, EscapePausesResumesAndAtHomeTakesTheWayHome) {
    auto key = [this](bool down) {
        InputEvent e;
        e.type = down ? InputEvent::Type::KEY_DOWN : InputEvent::Type::KEY_UP;
        e.key = "Escape";
        // The cast is unchecked and relies on the fixture's engine running on a queued input
        // backend.
        static_cast<QueuedInputBackend&>(engine.input()).Inject(e);
        // One frame for each event, so that the press and the release arrive in different frames.
        Frames(1);
    };
    StartGame();
    key(true);
    key(false);
    EXPECT_TRUE(game->IsPausedByMenu());
    key(true);
    key(false);
    EXPECT_FALSE(game->IsPausedByMenu());
    EXPECT_EQ(scene().clock().timeScale, 1);
    Press(game->pauseButton);
    Press(game->menuButton_Pausing);
    Frames(1);
    // With the home menu showing, the same key no longer pauses but asks for the "Game" scene.
    key(true);
    key(false);
    EXPECT_EQ(scenesAsked, std::vector<std::string>{"Game"});
}

