/*
 * Steps the four-seat puck game through a simulated clock and checks scoring, the pause after a
 * goal, bot movement, pad control and the end of the round. A test first seats people or bots,
 * then CreateInCountdown fills the shared game pointer and ToPlay carries it into play, so the
 * helpers that read through that pointer work only after this. Goals are made by placing the
 * puck's body straight into a goal, while timings are pinned by stepping to just before a moment
 * and then just past it. One frame is a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PartyGameFixture.h"
#include "games/hockey4/Hockey4GameMaster.h"
#include "games/hockey4/Hockey4Template.h"
#include "games/hockey4/Hockey4_Buck.h"
#include "games/hockey4/Hockey4_PaddleTouchpad.h"
#include "games/hockey4/Hockey4_PitchBorder.h"
#include "platform/overlay/Label.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/overlay/TouchPad.h"
#include "services/GoalPanel.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = Hockey4GameMaster::GameState;
using Paddle = Hockey4_PaddleTouchpad;

class Hockey4Test : public PartyGameFixture {
protected:
    Hockey4Test() : PartyGameFixture(GAME_NAME::HOCKEY_4, BuildHockey4Template) {}

    // Filled in by CreateInCountdown. In tests that loop over cases it still holds the previous
    // game after Fresh, so the new game must be created before a helper reads through it.
    Hockey4GameMaster* game = nullptr;

    void CreateInCountdown() { CreateInCountdownOf(game, 0.2f); }
    // An ASSERT leaves only the function it stands in, so when play has not begun by now the
    // failure is recorded but the calling test carries on.
    void ToPlay() {
        Seconds(2);
        ASSERT_EQ(game->gameState, GS::PLAYING);
    }
    Rigidbody* Puck() const { return game->buckTrans->GetComponent<Rigidbody>(); }
    // The puck slid into a goal ("LeftGoal" at the left end, "RightGoal" at the right).
    void IntoGoal(float side) {
        // Puts the puck at the goal and keeps it moving outward, so it goes in within the four
        // frames below: 3 units/s over 4/60 s adds 0.2 units to the 6.6. No mallet or bot is
        // needed for a goal.
        Puck()->SetPosition({side * 6.6f, 0});
        Puck()->SetVelocity({side * 3, 0});
        Frames(4);
    }
    int Score(P p) const { return game->playerScoreList.Get(p); }
    std::string ScoreText(P p) const { return game->ScoreTextOf(p)->text; }
    // The label's parent is what pulses after a goal and what is hidden for an empty seat, so
    // scale and visibility are read here and not on the label itself.
    Object* ScoreHolder(P p) const { return game->ScoreTextOf(p)->object().Parent(); }
};

// The pair that defends the opposite end gets the point: BLUE and YELLOW play on the right and
// score when the puck enters the left goal. Both ends are run because the banner's position and
// turn mirror with the side.
TEST_F(Hockey4Test, GoalsCreditBothSeatsOfTheScoringPair) {
    struct Case {
        float side;
        P a, b;         // the pair that scores
        P c, d;         // the pair that does not
        float bannerX;  // where the banner pops up: across the net the puck went into, beyond the rink
        float bannerTurn;
    } cases[] = {{-1, P::BLUE, P::YELLOW, P::RED, P::GREEN, -723.6f, -90},
                 {1, P::RED, P::GREEN, P::BLUE, P::YELLOW, 723.6f, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side < 0 ? "LeftGoal" : "RightGoal");
        Fresh();
        Seats(PM::FOUR_PLAYER, 0);
        CreateInCountdown();
        ToPlay();
        // Counted after play has begun, so a whistle from the start of the round cannot pass for
        // the goal's.
        int whistles = audio().CountPlayed("whistle");
        IntoGoal(c.side);
        EXPECT_EQ(Score(c.a), 1);
        EXPECT_EQ(Score(c.b), 1);
        EXPECT_EQ(Score(c.c), 0);
        EXPECT_EQ(Score(c.d), 0);
        EXPECT_EQ(ScoreText(c.a), "1");
        EXPECT_EQ(ScoreText(c.b), "1");
        EXPECT_EQ(ScoreText(c.c), "0");
        // Lands in the middle of the pulse: at most 4/60 + 0.15 = 0.22 s after the goal. Much
        // later the scale would already be back at 1 and the check for a pulse would fail.
        Seconds(0.15f);
        EXPECT_GT(ScoreHolder(c.a)->LocalScale().x, 1.03f) << "pulsed";
        EXPECT_GT(ScoreHolder(c.b)->LocalScale().x, 1.03f);
        EXPECT_EQ(ScoreHolder(c.c)->LocalScale().x, 1);
        Object* banner = game->goalPanelTrans.Get();
        EXPECT_NEAR(banner->LocalPosition().x, c.bannerX, 0.1f);
        EXPECT_EQ(banner->LocalPosition().y, 0);
        EXPECT_EQ(banner->LocalRotation(), c.bannerTurn);
        EXPECT_GT(banner->LocalScale().x, 0.2f);
        EXPECT_EQ(Puck()->Velocity(), Vec2(0, 0)) << "stopped where it went in";
        EXPECT_EQ(game->Buck()->GetState(), Hockey4_Buck::State::STOP);
        EXPECT_EQ(audio().CountPlayed("whistle"), whistles + 1);
        // The scale is compared with exactly 1, so the pulse has to end on its starting value and
        // not merely near it. A remainder would add up over several goals.
        Seconds(0.4f + 0.3f);
        EXPECT_EQ(ScoreHolder(c.a)->LocalScale().x, 1);
    }
}

TEST_F(Hockey4Test, AnEmptyPartnerSeatStillCarriesItsPairsCount) {
    Seats(PM::TWO_PLAYER, 0);  // BLUE and RED only
    CreateInCountdown();
    EXPECT_FALSE(game->playerTrans[2]->ActiveSelf());
    EXPECT_FALSE(game->playerTrans[3]->ActiveSelf());
    EXPECT_FALSE(ScoreHolder(P::YELLOW)->ActiveSelf());
    EXPECT_FALSE(game->TouchpadOf(P::YELLOW)->object().ActiveSelf());
    EXPECT_TRUE(game->TouchpadOf(P::BLUE)->object().ActiveSelf()) << "a person's pad";
    ToPlay();
    IntoGoal(-1);
    // Waits out the 4 s pause, so the next goal is scored with a freshly served puck. The two left
    // goals and one right goal then give 2 to 1.
    Seconds(4.1f);
    IntoGoal(-1);
    Seconds(4.1f);
    IntoGoal(1);
    Seconds(60);
    ASSERT_EQ(game->gameState, GS::END_ROUND);
    // The empty seats appear with their partner's count, so the list has four entries even with
    // two people playing. Equal counts keep the seat order, BLUE before YELLOW and RED before
    // GREEN.
    PlayerScoreList expected{{P::BLUE, 2}, {P::YELLOW, 2}, {P::RED, 1}, {P::GREEN, 1}};
    EXPECT_EQ(game->GetSortedPlayerScoreList(), expected);
    // YELLOW plays nobody: BLUE wins alone.
    EXPECT_EQ(CountLog("Has winner...."), 1);
    // BLUE and YELLOW both hold the highest count of 2, so a winner search by score alone would
    // name both and call it a tie.
    EXPECT_EQ(CountLog("item.Value == hightestScore:BLUE"), 1);
    EXPECT_EQ(CountLog("item.Value == hightestScore:YELLOW"), 0);
}

TEST_F(Hockey4Test, EqualPairsGiveTheMapInSeatOrderAndATie) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    IntoGoal(-1);
    Seconds(4.1f);
    IntoGoal(1);
    // With the 4.1 s above this makes 61.1 s, just past the 60 s round.
    Seconds(57);
    ASSERT_EQ(game->gameState, GS::END_ROUND);
    // With four equal counts the order is BLUE, RED, YELLOW, GREEN, so the pairs are interleaved
    // and not listed side by side.
    PlayerScoreList expected{{P::BLUE, 1}, {P::RED, 1}, {P::YELLOW, 1}, {P::GREEN, 1}};
    EXPECT_EQ(game->GetSortedPlayerScoreList(), expected);
    EXPECT_EQ(CountLog("TIE...."), 1);
}

// After a goal: 3 s later the mallets are sent home, 1 s after that the puck is served again.
TEST_F(Hockey4Test, AGoalPausesPlayForThreePlusOneSeconds) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    Paddle* blue = game->PaddleOf(P::BLUE);
    IntoGoal(-1);
    blue->targetPosition = blue->startPosition + Vec2{-1, 1};
    blue->Stop();  // so the target set here stays until the reset
    // The goal fell at most four frames earlier, so this is no more than 2.97 s after it and still
    // short of the 3 s reset.
    Seconds(2.9f);
    EXPECT_EQ(game->Buck()->GetState(), Hockey4_Buck::State::STOP);
    EXPECT_LT(Puck()->Position().x, -6.6f) << "the puck waits in the goal";
    EXPECT_NE(blue->targetPosition, blue->startPosition);
    Seconds(0.2f);
    EXPECT_EQ(blue->targetPosition, blue->startPosition) << "home at 3 s";
    EXPECT_EQ(game->Buck()->GetState(), Hockey4_Buck::State::STOP);
    // The goal's own whistle is already in this count, so the one more expected below belongs to
    // the serve.
    int whistles = audio().CountPlayed("whistle");
    // Brings the time since the goal to 2.9 + 0.2 + 0.9 = 4.0 s plus the frames left over from
    // IntoGoal, which is just past the serve. Staying close to it matters, because the puck is
    // expected within 0.05 of the centre.
    Seconds(0.9f);
    EXPECT_EQ(game->Buck()->GetState(), Hockey4_Buck::State::PLAY);
    EXPECT_NEAR(Puck()->Position().x, 0, 0.05f);
    EXPECT_NEAR(Puck()->Position().y, 0, 0.05f);
    EXPECT_EQ(blue->state, Paddle::State::PLAYING);
    EXPECT_EQ(audio().CountPlayed("whistle"), whistles + 1);
}

TEST_F(Hockey4Test, APuckPushedInAgainDuringThePauseCountsAgain) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    IntoGoal(1);
    Seconds(1);
    // Takes the puck out of the goal so that it has to enter again. The second it spent lying
    // inside added no point, since the total below is 2 and not more.
    Puck()->SetPosition({5.5f, 0});
    Frames(2);
    IntoGoal(1);
    EXPECT_EQ(Score(P::RED), 2);
    // Each goal runs its own serve: the first 4 s after the first goal.
    Seconds(3.1f - 6.0f / 60);
    EXPECT_EQ(game->Buck()->GetState(), Hockey4_Buck::State::PLAY);
}

TEST_F(Hockey4Test, AGoalInTheLastFourSecondsEndsOnTime) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    // The serve would fall due about 4 s later, at 61.5 s, which is after the round's 60 s. That
    // leaves a pending serve for the end of the round to deal with.
    Seconds(57.5f);
    IntoGoal(-1);
    Seconds(2.2f);
    EXPECT_EQ(game->gameState, GS::PLAYING);
    Seconds(0.4f);
    ASSERT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(game->topTimerText->text, "0");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(device().vibrations, std::vector<int>{-1});
    Vec2 puckAt = Puck()->Position();
    // Carries the clock beyond the moment when the serve was due. The puck must still be stopped
    // near where it lay, and the round must not be reported a second time.
    Seconds(3);
    EXPECT_EQ(game->Buck()->GetState(), Hockey4_Buck::State::STOP) << "no serve after the end";
    EXPECT_NEAR(Puck()->Position().x, puckAt.x, 0.3f);
    EXPECT_EQ(reports, 1);
}

// The puck goes in while the countdown is still running, so ToPlay is left out on purpose. Neither
// a point nor a whistle may come of it.
TEST_F(Hockey4Test, GoalsOutsidePlayCountNothing) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    IntoGoal(-1);
    for (P p : kAllPlayers) EXPECT_EQ(Score(p), 0);
    EXPECT_EQ(audio().CountPlayed("whistle"), 0);
}

// The shift points towards the seat's own end: +1 for BLUE on the right, -1 for RED on the left.
// With a partner beside it the shift is 0 and the defence point is the start position itself.
TEST_F(Hockey4Test, ALoneDefenderStandsOneUnitFurtherBack) {
    struct Case {
        PM mode;
        P seat;
        float shift;
    } cases[] = {{PM::TWO_PLAYER, P::BLUE, 1},
                 {PM::TWO_PLAYER, P::RED, -1},
                 {PM::FOUR_PLAYER, P::YELLOW, 0},
                 {PM::FOUR_PLAYER, P::GREEN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(PlayerName(c.seat));
        Fresh();
        Seats(c.mode, 0, DL::MEDIUM, true);
        CreateInCountdown();
        ToPlay();
        Paddle* paddle = game->PaddleOf(c.seat);
        ASSERT_TRUE(paddle->isBOT);
        Vec2 defence = paddle->startPosition + Vec2{c.shift, 0};
        EXPECT_EQ(paddle->GetDefensePosition(), defence);
        // The puck held on the far half: the bot goes back and stays there.
        float far = paddle->startPosition.x > 0 ? -3.0f : 3.0f;
        // The puck is put back before every frame, so nothing can knock it over to the bot's half
        // and start an attack. The 120 frames give the bot 2 s to settle.
        for (int i = 0; i < 120; ++i) {
            Puck()->SetPosition({far, 3.2f});
            Puck()->SetVelocity({});
            Frames(1);
        }
        EXPECT_EQ(paddle->botMovementState, Paddle::BotMovementState::DEFENSE);
        EXPECT_LT(Vec2::Distance(paddle->object().Position(), defence), 0.1f);
    }
}

TEST_F(Hockey4Test, ABotThatStruckThePuckFallsBackBeforeAttackingAgain) {
    AllBots(DL::MEDIUM);
    CreateInCountdown();
    ToPlay();
    Paddle* blue = game->PaddleOf(P::BLUE);
    // The puck parked on BLUE's half: it attacks.
    auto park = [&](Vec2 at) {
        Puck()->SetPosition(at);
        Puck()->SetVelocity({});
    };
    park({2.0f, -2.5f});
    Frames(1);
    EXPECT_EQ(blue->botMovementState, Paddle::BotMovementState::ATTACK);
    // Struck: it defends although the puck is still on its half, until it is back near home.
    blue->object().GetComponent<Rigidbody>()->SetPosition({2.2f, -1.0f});
    // The contact is built by hand with the puck as the other body, so the strike happens at a
    // known moment and does not depend on the mallet really reaching the puck.
    Contact hit;
    Object* buck = game->buckTrans.Get();
    hit.other = buck;
    blue->OnCollisionEnter(hit);
    EXPECT_EQ(blue->botMovementState, Paddle::BotMovementState::DEFENSE);
    bool attackedEarly = false;
    for (int i = 0; i < 90; ++i) {
        park({1.0f, -3.0f});
        Frames(1);
        // An attack counts as early only outside the defence zone. The frame in which the bot gets
        // home may clear the flag and switch to attack at once.
        if (blue->botMovementState == Paddle::BotMovementState::ATTACK && !blue->IsPaddleInDefenseZone())
            attackedEarly = true;
        // Ends the wait as soon as the flag clears. If it stays set for all 90 frames, or 1.5 s,
        // the expectation on the flag below fails.
        if (!blue->isJustContactTheBuck) break;
    }
    EXPECT_FALSE(attackedEarly);
    EXPECT_FALSE(blue->isJustContactTheBuck) << "cleared once back within 1 unit of home";
    EXPECT_TRUE(blue->IsPaddleInDefenseZone());
    Frames(1);
    EXPECT_EQ(blue->botMovementState, Paddle::BotMovementState::ATTACK);
}

TEST_F(Hockey4Test, BotsStepTowardsTheirGoalPointAtTheirSpeed) {
    AllBots(DL::HARD);
    CreateInCountdown();
    for (P p : kAllPlayers) {
        EXPECT_GE(game->PaddleOf(p)->botAttackSpeed, 15);
        EXPECT_LE(game->PaddleOf(p)->botAttackSpeed, 25);
    }
    ToPlay();
    Paddle* red = game->PaddleOf(P::RED);
    Puck()->SetPosition({-2.0f, 2.0f});
    Puck()->SetVelocity({});
    Frames(1);
    Vec2 here = red->object().Position();
    // Called directly, with no frame in between, so that the position just read is the one the
    // step starts from.
    red->HandleAILogic();
    float step = red->botAttackSpeed * scene().clock().fixedDeltaTime;
    // The target is not the puck but a point one physics step ahead. Its distance from the mallet
    // is speed times step length, which caps how fast a bot can move.
    EXPECT_NEAR(Vec2::Distance(red->targetPosition, here), step, 1e-4f);
    // The dot product of two unit vectors is 1 only when they point the same way, so the step
    // leads straight at the puck.
    EXPECT_NEAR(Vec2::Dot((red->targetPosition - here).Normalized(), (Vec2{-2.0f, 2.0f} - here).Normalized()), 1,
                1e-4f);
}

TEST_F(Hockey4Test, ThePadMovesTheMalletAndLettingGoSendsItHome) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    Paddle* blue = game->PaddleOf(P::BLUE);
    Key("A", true);  // BLUE's pad, full left
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(blue->targetPosition.x, blue->leftLimitTrans->Position().x) << "clamped to its limit";
    EXPECT_NEAR(blue->object().Position().x, blue->leftLimitTrans->Position().x, 0.2f);
    Key("A", false);
    // One frame is enough for the target to jump home, while the mallet itself needs the second
    // that follows to travel there.
    Frames(1);
    EXPECT_EQ(blue->targetPosition, blue->startPosition);
    Seconds(1);
    EXPECT_LT(Vec2::Distance(blue->object().Position(), blue->startPosition), 0.1f) << "travels home under the joint";
}

TEST_F(Hockey4Test, ThePuckIsHeldToTenAndClacksAtMostEveryTenthOfASecond) {
    AllBots(DL::HARD);
    CreateInCountdown();
    ToPlay();
    Rigidbody* puck = Puck();
    float fastest = 0;
    std::vector<double> clacks;
    // Marks how far the sound list has been read. Each sound is looked at once, in the frame in
    // which it first appears, and so gets that frame's time.
    size_t seen = 0;
    for (int i = 0; i < 30 * 60; ++i) {
        // A kick every 1.5 s, 20 in all, at four times the allowed speed. It also keeps the puck
        // hitting things, so that there are enough clacks to compare.
        if (i % 90 == 0) puck->SetVelocity(Vec2::FromAngle(float(i)) * 40);  // far too fast
        Frames(1);
        fastest = std::max(fastest, puck->Velocity().Length());
        for (; seen < audio().played.size(); ++seen)
            if (audio().played[seen].name == "kach") clacks.push_back(scene().clock().time);
    }
    EXPECT_LE(fastest, 10.0f + 1e-3f);
    ASSERT_GT(clacks.size(), 5u);
    for (size_t i = 1; i < clacks.size(); ++i) EXPECT_GE(clacks[i] - clacks[i - 1], 0.1 - 1e-6);
    for (auto& p : audio().played)
        if (p.name == "kach") {
            EXPECT_GE(p.pitch, 0.8f);
            EXPECT_LE(p.pitch, 1.2f);
        }
}

TEST_F(Hockey4Test, RimAndPuckFlashWhenStruck) {
    Seats(PM::FOUR_PLAYER, 0);
    CreateInCountdown();
    ToPlay();
    Puck()->SetPosition({0, 3.0f});
    Puck()->SetVelocity({0, 8});
    Hockey4_PitchBorder* lit = nullptr;
    // Stops at the first lit piece of rim, so the colours below are read in the very frame of the
    // hit. The flash is over 0.15 s later. At 8 units/s the puck could cover 4 units in these 30
    // frames.
    for (int i = 0; i < 30 && !lit; ++i) {
        Frames(1);
        for (auto* b : game->object().GetComponentsInChildren<Hockey4_PitchBorder>())
            if (b->isLightingUp) lit = b;
    }
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->GetComponent<ShapeRenderer>()->color, lit->brightColor);
    Hockey4_Buck* buck = game->Buck();
    EXPECT_EQ(buck->GetComponent<ShapeRenderer>()->color, buck->brightColor);
    Seconds(0.15f);
    EXPECT_EQ(lit->GetComponent<ShapeRenderer>()->color, lit->originalColor);
    EXPECT_EQ(buck->GetComponent<ShapeRenderer>()->color, buck->originalColor);
}

TEST_F(Hockey4Test, FullRoundThroughTheDriver) {
    Seats(PM::ONE_PLAYER, 3, DL::MEDIUM);
    PlayThroughDriver();
    Seconds(1.25f);
    game = Hockey4GameMaster::Instance;
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->object().name, "HOCKEY_4_0");
    Seconds(0.15f);
    EXPECT_EQ(scene().physics().Gravity(), Vec2(-9.81f, 0));
    EXPECT_EQ(game->gameState, GS::PREPARE);
    EXPECT_EQ(game->bottomTimerText->text, "60");
    Seconds(2);
    ASSERT_EQ(game->gameState, GS::PLAYING);
    EXPECT_TRUE(Shown(UIMaster::PANEL::PAUSE_CONTROL));
    EXPECT_TRUE(PauseButtonAtRight());
    EXPECT_EQ(audio().music, "music");
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.5f) << "faded in";
    // Sideways gravity moves nothing on this table.
    Vec2 puckAt = Puck()->Position();
    EXPECT_LT(std::abs(puckAt.y), 5.0f);
    // Makes 1.1 + 57.5 = 58.6 s since play was first seen, so the round is still on. The next 1.5
    // s reach 60.1 s and end it.
    Seconds(57.5f);
    EXPECT_EQ(game->gameState, GS::PLAYING);
    Seconds(1.5f);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(reports, 1);
    // The sum of 1 means exactly one outcome was logged. Bots play at random here, so either a tie
    // or a winner is accepted.
    EXPECT_EQ(CountLog("TIE....") + CountLog("Has winner...."), 1);
    EXPECT_EQ(device().vibrations, std::vector<int>{-1});
    EXPECT_FALSE(Shown(UIMaster::PANEL::PAUSE_CONTROL));
    for (P p : kAllPlayers)
        EXPECT_EQ(CountLog("GameMaster => HandleEndRoundEvent => " + std::string(PlayerName(p)) + " = " +
                           std::to_string(Score(p))),
                  1);
    EXPECT_EQ(Score(P::BLUE), Score(P::YELLOW));
    EXPECT_EQ(Score(P::RED), Score(P::GREEN));
    Seconds(3);
    EXPECT_EQ(reports, 1);
}

// With its partner's seat empty a seat covers the whole half, so no puck lies out of everyone's reach.
TEST_F(Hockey4Test, ALoneSeatReachesItsEmptyPartnersQuarter) {
    float reach[2] = {};
    const PM modes[] = {PM::FOUR_PLAYER, PM::TWO_PLAYER};
    for (int m = 0; m < 2; ++m) {
        Fresh();
        Seats(modes[m], 0);
        CreateInCountdown();
        ToPlay();
        Paddle* blue = game->PaddleOf(P::BLUE);
        for (const char* key : {"W", "S"}) {
            Key(key, true);
            Seconds(0.8f);
            // Takes the larger of the two directions, so the test need not know on which side of
            // BLUE the partner's quarter lies.
            reach[m] = std::max(reach[m], std::abs(blue->object().Position().y - blue->startPosition.y));
            Key(key, false);
            // Lets the mallet return home before the other key is tried, so both measurements
            // start from the same place.
            Seconds(0.8f);
        }
    }
    EXPECT_LT(reach[0], 3.0f) << "with a partner, its own quarter";
    EXPECT_GT(reach[1], 4.5f) << "alone, across the whole half";
}
