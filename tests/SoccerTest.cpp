#include <gtest/gtest.h>

#include "PartyGameFixture.h"
#include "StillBallWatch.h"
#include "games/common/TableOverlay.h"
#include "games/soccer/Ball_Soccer.h"
#include "games/soccer/SoccerGameMaster.h"
#include "games/soccer/SoccerPlayer.h"
#include "games/soccer/SoccerTemplate.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "services/GoalPanel.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using GS = SoccerGameMaster::GameState;
using BallState = Ball_Soccer::State;

class SoccerTest : public PartyGameFixture {
protected:
    SoccerTest() : PartyGameFixture(GAME_NAME::SOCCER, BuildSoccerTemplate) {}

    SoccerGameMaster* game = nullptr;

    void CreateInCountdown() { CreatePastGuide(game); }
    void ToPlay() {
        Seconds(2.1f);
        ASSERT_EQ(game->gameState, GS::PLAYING);
    }
    SoccerPlayer* Footballer(P p) const { return game->PlayerOf(p); }
    Ball_Soccer* Ball() const { return game->Ball(); }
    Rigidbody* BallBody() const { return Ball()->Body(); }
    int Score(P p) const { return game->playerScoreList.Get(p); }
    // A footballer standing at `at` facing `degrees`, which takes a still ball placed in front of it.
    void GiveBall(P p, Vec2 at, float degrees) {
        SoccerPlayer* f = Footballer(p);
        f->Body()->SetPosition(at);
        f->Body()->SetRotation(degrees);
        Frames(1);
        BallBody()->SetPosition(f->ballPoint->Position());
        BallBody()->SetVelocity({});
        Frames(2);
        ASSERT_EQ(Ball()->GetPlayerHolding(), f);
    }
    bool BoxIgnoresBall(P p) {
        return scene().physics().IsIgnoring(Footballer(p)->Box(), Ball()->Circle());
    }
    // Everyone else parked far off, so only the footballers a test moves touch the ball.
    void ParkOthers(std::initializer_list<P> keep) {
        float y = -3.4f;
        for (P p : kAllPlayers) {
            if (std::find(keep.begin(), keep.end(), p) != keep.end()) continue;
            Footballer(p)->Stop();
            Footballer(p)->Body()->SetPosition({-0.5f + 1.2f * float(p), y});
        }
    }
};

TEST_F(SoccerTest, TheGameTurnsGravitySidewaysAndShowsOnlyTheJoinedSeats) {
    Seats(PM::TWO_PLAYER, 1);  // BLUE and RED people, YELLOW a bot, GREEN empty
    CreateInCountdown();
    EXPECT_EQ(scene().physics().Gravity(), SoccerGameMaster::kSidewaysGravity);
    for (P p : {P::BLUE, P::RED, P::YELLOW}) EXPECT_TRUE(Footballer(p)->object().ActiveSelf()) << PlayerName(p);
    EXPECT_FALSE(Footballer(P::GREEN)->object().ActiveSelf());
    EXPECT_TRUE(game->JoystickOf(P::BLUE)->object().ActiveSelf());
    EXPECT_TRUE(game->JoystickOf(P::RED)->object().ActiveSelf());
    EXPECT_FALSE(game->JoystickOf(P::YELLOW)->object().ActiveSelf()) << "a bot has no stick";
    EXPECT_FALSE(game->SeatOf(P::GREEN).scoreText->object().Parent()->ActiveSelf());
    EXPECT_TRUE(Footballer(P::YELLOW)->isBOT);
    EXPECT_EQ(Ball()->GetState(), BallState::READY);
    ToPlay();
    EXPECT_EQ(Ball()->GetState(), BallState::PLAY);
    EXPECT_EQ(audio().CountPlayed("whistle"), 1);
    EXPECT_TRUE(PauseButtonAtRight());
}

// BLUE on its keys: running with the ball it turns towards the stick, and lets fly when the stick is let go.
TEST_F(SoccerTest, LettingGoOfTheStickShootsTheCarriedBall) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    ParkOthers({P::BLUE});
    GiveBall(P::BLUE, {2, 0}, 90);  // facing left
    SoccerPlayer* blue = Footballer(P::BLUE);
    EXPECT_TRUE(blue->isHoldingTheBall);
    EXPECT_TRUE(BoxIgnoresBall(P::BLUE)) << "no contact with its own carried ball";
    EXPECT_EQ(BallBody()->Type(), BodyType::KINEMATIC);
    EXPECT_EQ(CountLog("GOt the ball"), 1);

    Key("A", true);  // left
    Seconds(0.5f);
    EXPECT_EQ(blue->movementState, SoccerPlayer::MovementState::RUN);
    EXPECT_LT(blue->object().Position().x, 1.0f) << "ran left";
    EXPECT_LT(Vec2::Distance(Ball()->object().Position(), blue->ballPoint->Position()), 0.05f) << "at its feet";
    Key("A", false);
    Frames(2);
    EXPECT_FALSE(blue->isHoldingTheBall);
    EXPECT_EQ(Ball()->GetPlayerHolding(), nullptr);
    EXPECT_FALSE(BoxIgnoresBall(P::BLUE));
    EXPECT_EQ(BallBody()->Type(), BodyType::DYNAMIC);
    EXPECT_LT(BallBody()->Velocity().x, -10) << "shot along its heading";
    EXPECT_EQ(CountLog("BLUE => Shoot..."), 1);
    EXPECT_EQ(audio().CountPlayed("shoot_ball"), 1);
    EXPECT_EQ(blue->movementState, SoccerPlayer::MovementState::STOP) << "let go: it stops";

    // Turning: held up, a player facing left comes round to face up within a second.
    Key("W", true);
    Seconds(1);
    Key("W", false);
    EXPECT_NEAR(blue->object().Up().y, 1, 0.05f);
}

TEST_F(SoccerTest, AnyFootballerTakesTheBallFromAnotherTeamMatesIncluded) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    ParkOthers({P::BLUE, P::YELLOW});
    GiveBall(P::BLUE, {1, 0}, 90);
    SoccerPlayer* yellow = Footballer(P::YELLOW);
    yellow->Body()->SetPosition({0.05f, 0});
    yellow->Body()->SetRotation(-90);
    Frames(3);
    EXPECT_EQ(Ball()->GetPlayerHolding(), yellow);
    EXPECT_TRUE(yellow->isHoldingTheBall);
    EXPECT_FALSE(Footballer(P::BLUE)->isHoldingTheBall);
    EXPECT_FALSE(BoxIgnoresBall(P::BLUE));
    EXPECT_TRUE(BoxIgnoresBall(P::YELLOW));
    EXPECT_EQ(CountLog("BLUE => LoseTheBall..."), 1);
    EXPECT_EQ(&Ball()->object().Parent()->GetComponent<SoccerPlayer>()->object(), &yellow->object());
}

TEST_F(SoccerTest, AGoalCreditsTheJoinedMembersOfTheScoringPair) {
    struct Case {
        PM mode;
        float side;  // -1: the left goal, the BLUE pair's
        PlayerScoreList expected;
        float bannerTurn;  // the banner stands across the net the ball went into, beyond the pitch
    } cases[] = {
        {PM::FOUR_PLAYER, -1, {{P::BLUE, 1}, {P::YELLOW, 1}, {P::RED, 0}, {P::GREEN, 0}}, -90},
        {PM::FOUR_PLAYER, 1, {{P::RED, 1}, {P::GREEN, 1}, {P::BLUE, 0}, {P::YELLOW, 0}}, 90},
        {PM::TWO_PLAYER, -1, {{P::BLUE, 1}, {P::RED, 0}, {P::YELLOW, 0}, {P::GREEN, 0}}, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " side " << c.side);
        Fresh();
        Seats(c.mode, 0);
        CreateInCountdown();
        ToPlay();
        int goalSounds = audio().CountPlayed("goal");
        BallBody()->SetPosition({c.side * 6.0f, 0});
        BallBody()->SetVelocity({c.side * 8, 0});
        Frames(6);
        EXPECT_EQ(Ball()->GetState(), BallState::GOAL);
        EXPECT_EQ(game->GetSortedPlayerScoreList(), c.expected);
        for (P p : kAllPlayers) {
            if (game->SeatOf(p).joined) {
                EXPECT_EQ(game->SeatOf(p).scoreText->text, std::to_string(Score(p)));
            }
        }
        EXPECT_EQ(audio().CountPlayed("goal"), goalSounds + 1);
        Seconds(0.2f);
        Object* banner = game->goalPanelTrans.Get();
        EXPECT_GT(banner->LocalPosition().x * c.side, 6.3f * TableOverlay::kPerWorldUnit) << "beyond the goal line";
        EXPECT_EQ(banner->LocalRotation(), c.bannerTurn);
        EXPECT_GT(banner->LocalScale().x, 0.3f);
    }
}

// The ball waits in the net 5 s, is back at the centre (READY 0.2 s later), and live 2 s after that.
TEST_F(SoccerTest, AfterAGoalTheBallRestartsFromTheCentre) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    SoccerPlayer* blue = Footballer(P::BLUE);
    blue->Body()->SetPosition({0, 3});
    BallBody()->SetPosition({6.0f, 0});
    BallBody()->SetVelocity({8, 0});
    Frames(6);
    ASSERT_EQ(Ball()->GetState(), BallState::GOAL);
    Vec2 inNet = Ball()->object().Position();
    EXPECT_GT(inNet.x, 6.3f);
    int whistles = audio().CountPlayed("whistle");
    Seconds(4.8f);
    EXPECT_EQ(Ball()->GetState(), BallState::GOAL);
    EXPECT_LT(Vec2::Distance(Ball()->object().Position(), inNet), 0.01f) << "locked in the net";
    EXPECT_EQ(blue->state, SoccerPlayer::State::PLAYING) << "play goes on meanwhile";
    Seconds(0.5f);
    EXPECT_LT(Ball()->object().Position().Length(), 0.01f);
    EXPECT_EQ(Ball()->GetState(), BallState::READY);
    EXPECT_EQ(blue->state, SoccerPlayer::State::READY);
    EXPECT_LT(Vec2::Distance(blue->object().Position(), blue->startPosition), 0.01f);
    Seconds(1.4f);
    EXPECT_EQ(Ball()->GetState(), BallState::READY);
    Seconds(0.3f);
    EXPECT_EQ(Ball()->GetState(), BallState::PLAY);
    EXPECT_EQ(blue->state, SoccerPlayer::State::PLAYING);
    EXPECT_EQ(audio().CountPlayed("whistle"), whistles + 1);
}

// A ball dribbled into the net is nobody's any more: the old carrier does not take it back from the next one.
TEST_F(SoccerTest, AGoalClearsPossessionSoTheOldCarrierCannotKickTheBallAway) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    ParkOthers({P::BLUE});
    GiveBall(P::BLUE, {-5.2f, 0}, 90);
    SoccerPlayer* blue = Footballer(P::BLUE);
    Key("A", true);  // into the left goal, ball first
    for (int i = 0; i < 120 && Ball()->GetState() == BallState::PLAY; ++i) Frames(1);
    ASSERT_EQ(Ball()->GetState(), BallState::GOAL) << "a carried ball counts when it crosses the line";
    EXPECT_EQ(Score(P::BLUE), 1);
    EXPECT_FALSE(blue->isHoldingTheBall);
    EXPECT_EQ(Ball()->GetPlayerHolding(), nullptr);
    EXPECT_FALSE(BoxIgnoresBall(P::BLUE));
    EXPECT_EQ(Ball()->object().Parent(), &game->object()) << "back on the pitch";
    EXPECT_EQ(BallBody()->Type(), BodyType::DYNAMIC);
    int losses = CountLog("BLUE => LoseTheBall...");

    // After the restart the ball is loose at the centre. BLUE lets go of its stick, which shoots a
    // ball it holds: a stale carrier would send the loose ball off from across the pitch.
    Seconds(7.2f);
    ASSERT_EQ(Ball()->GetState(), BallState::PLAY);
    Vec2 centre = Ball()->object().Position();
    Key("A", false);
    Frames(3);
    EXPECT_EQ(CountLog("BLUE => Shoot..."), 0);
    EXPECT_LT(Vec2::Distance(Ball()->object().Position(), centre), 0.05f) << "nobody kicked it from afar";
    SoccerPlayer* red = Footballer(P::RED);
    GiveBall(P::RED, {-0.6f, 0}, -90);
    EXPECT_EQ(Ball()->object().Parent(), &red->object());
    EXPECT_EQ(CountLog("BLUE => LoseTheBall..."), losses) << "BLUE had nothing more to lose";
}

TEST_F(SoccerTest, AGoalInTheLastSevenSecondsEndsTheRoundWithTheBallInTheNet) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    Seconds(55);
    BallBody()->SetPosition({-6.0f, 0});
    BallBody()->SetVelocity({-8, 0});
    Frames(6);
    ASSERT_EQ(Ball()->GetState(), BallState::GOAL);
    Seconds(5.5f);
    ASSERT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(ReportedSeatLines(), 4);
    Vec2 inNet = Ball()->object().Position();
    Seconds(3);
    EXPECT_EQ(Ball()->GetState(), BallState::GOAL) << "no restart after the end";
    EXPECT_EQ(Ball()->object().Position(), inNet);
    for (P p : kAllPlayers) EXPECT_EQ(Footballer(p)->state, SoccerPlayer::State::READY);
    EXPECT_EQ(ReportedSeatLines(), 4);
    EXPECT_EQ(device().vibrations, std::vector<int>{-1});
}

TEST_F(SoccerTest, TheNetStopsTheBallDead) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    Object* net = game->object().FindDescendant("GoalLeft")->FindChild("Net");
    ASSERT_NE(net, nullptr);
    ToPlay();
    ParkOthers({});
    // At the outside of the left goal's back, from behind it.
    BallBody()->SetPosition({net->Position().x - 0.6f, 0});
    BallBody()->SetVelocity({6, 0});
    Seconds(0.3f);
    EXPECT_LT(BallBody()->Velocity().Length(), 0.5f);
}

// In a two-against-two match the team-mate of the carrier falls back home and waits there.
TEST_F(SoccerTest, ABotFallsBackHomeWhileItsTeamMateHasTheBall) {
    Seats(PM::TWO_VS_TWO, 0, GameMaster::DIFFICULTY_LEVEL::MEDIUM, true);
    CreateInCountdown();
    ToPlay();
    SoccerPlayer* yellow = Footballer(P::YELLOW);
    ParkOthers({P::BLUE, P::YELLOW});
    yellow->Body()->SetPosition({0, 2.5f});
    Footballer(P::BLUE)->Stop();
    GiveBall(P::BLUE, {1, -1.5f}, 90);
    Seconds(3);
    EXPECT_EQ(yellow->aiState, SoccerPlayer::AIState::DEFENSE);
    EXPECT_LT(Vec2::Distance(yellow->object().Position(), yellow->startPosition), SoccerPlayer::kHomeRadius);
    EXPECT_EQ(yellow->movementState, SoccerPlayer::MovementState::STOP);
    EXPECT_GE(CountLog("Defense => AI"), 1);
}

// Bots chase, carry and shoot at every level and the ball never lies idle; EASY bots hold the
// ball 2 s for their first shot only and half a second to a second after that, so they shoot
// about twice as often.
TEST_F(SoccerTest, AllBotRoundsScoreTheBallNeverLiesIdleAndEasyBotsShootSooner) {
    struct Figures {
        int goals = 0, shots = 0;
        double longestStill = 0;
    };
    auto play = [this](GameMaster::DIFFICULTY_LEVEL level) {
        Figures f;
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            Fresh();
            AllBots(level);
            gm->gameMode = GameMaster::GAME_MODE::TOURNAMENT;  // the level as chosen
            engine.random().Seed(seed);
            logLines.clear();
            Create();
            game = SoccerGameMaster::Instance;
            StillBallWatch watch;
            for (int i = 0; i < 70 * 30 && game->gameState != GS::END_ROUND; ++i) {
                Frames(1, 1.0f / 30);
                watch.Sample(Ball()->object().Position(), scene().clock().time, game->IsPlaying());
            }
            EXPECT_EQ(game->gameState, GS::END_ROUND);
            for (P p : kAllPlayers) f.goals += Score(p);
            for (const std::string& line : logLines) f.shots += line.ends_with("=> Shoot...") ? 1 : 0;
            f.longestStill = std::max(f.longestStill, watch.Longest());
        }
        f.goals /= 2;  // each goal credits both members of the pair
        return f;
    };
    Figures easy = play(GameMaster::DIFFICULTY_LEVEL::EASY), hard = play(GameMaster::DIFFICULTY_LEVEL::HARD);
    for (const Figures& f : {easy, hard}) {
        EXPECT_GE(f.goals, 10) << "five rounds";
        EXPECT_LT(f.longestStill, 10);
    }
    EXPECT_GT(easy.shots, hard.shots * 5 / 4) << "easy " << easy.shots << " shots, hard " << hard.shots;
}
