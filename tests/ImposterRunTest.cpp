/*
 * Plays rounds of the runner game for real, stepping frames and checking what the runners, the
 * game master, the camera, the sounds and the log show afterwards. A typical test creates a round
 * in countdown, steps into play with ToPlay, then moves bodies or sets speeds and scores directly,
 * so that a door, a coin or a death is reached within moves of a few frames. Seed, seats and match
 * kind have to be set before the round is created, because start places, gravity and bot levels
 * are settled then. The runners keep their own score, while playerScoreList holds the round's
 * result, and several tests compare the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "PartyGameFixture.h"
#include "games/common/FollowCamera.h"
#include "games/flapcore/FlapBody.h"
#include "games/imposterrun/Imposter.h"
#include "games/imposterrun/ImposterRunGameMaster.h"
#include "games/imposterrun/ImposterRunTemplate.h"
#include "platform/core/Scene.h"
#include "platform/draw/Camera.h"
#include "platform/input/SeatKeys.h"
#include "platform/overlay/Label.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Settings.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = ImposterRunGameMaster::GameState;

class ImposterRunTest : public PartyGameFixture {
protected:
    ImposterRunTest() : PartyGameFixture(GAME_NAME::IMPOSTER_RUN, BuildImposterRunTemplate) {}

    // Filled by CreateInCountdown, and by hand in the test that goes through Create(). Tests that
    // loop over rounds get a new value after each Fresh().
    ImposterRunGameMaster* game = nullptr;

    void CreateInCountdown(PM mode = PM::FOUR_PLAYER, int bots = 0, DL level = DL::MEDIUM,
                           GameMaster::GAME_MODE match = GameMaster::GAME_MODE::FLASH) {
        Seats(mode, bots, level);
        // Set before creation, because the match kind decides whether the bots keep the chosen
        // level: a flash match draws it again, a tournament does not.
        gm->gameMode = match;
        CreateInCountdownOf(game, 0.4f);
    }
    void ToPlay() {
        // Waits out the countdown for at most 180 frames and stops at the first frame of play, so
        // a test starts with as little running done as possible.
        for (int i = 0; i < 180 && !game->IsPlaying(); ++i) Frames(1);
        ASSERT_EQ(game->gameState, GS::PLAYING);
    }
    Imposter* RunnerOf(P p) const { return game->RunnerOf(p); }
    Rigidbody* Body(P p) const { return RunnerOf(p)->GetComponent<Rigidbody>(); }
    float GravityOf(P p) const { return Body(p)->GravityScale(); }
    float ArtScaleY(P p) const { return RunnerOf(p)->GetComponent<FlapBody>()->Art().LocalScale().y; }
    Vec2 CameraAt() { return scene().MainCamera()->object().Position(); }
    // A runner put somewhere else along the corridor, on its own side.
    void Put(P p, float x) {
        // The sign of the gravity tells the side: positive falls to the floor, so y is -2,
        // negative falls to the ceiling, so y is 2.
        Body(p)->SetPosition({x, GravityOf(p) > 0 ? -2.0f : 2.0f});
        // Clears the speed of the old place, so the runner does not arrive still falling or
        // flying.
        Body(p)->SetVelocity({});
    }
    // The pace object and the view moved on to x.
    void PaceAt(float x) {
        game->autoRunRb->SetPosition({x, 0});
        // One frame lets the view catch up with the pace before the caller goes on.
        Frames(1);
    }
    void Press(P p) {
        std::string key(SeatKeys::Table()[size_t(p)].button);
        // The key is down during exactly one frame. Its release is sent after that frame, and no
        // further frame runs here.
        Key(key, true);
        Frames(1);
        Key(key, false);
    }
    // A block in a runner's way, on its side of the corridor.
    void BlockAhead(P p, float x) {
        // A child of the game's object, so it belongs to the round it was put in.
        Object* block = game->object().CreateChild("Block");
        block->tag = "Obstacle";
        // The centre is 0.2 away from the height Put uses, on the same side, so the runner meets
        // the block instead of passing over or under it.
        block->SetPosition({x, GravityOf(p) > 0 ? -1.8f : 1.8f});
        block->AddComponent<BoxCollider>(Vec2{1, 1.6f});
    }
};

TEST_F(ImposterRunTest, RunnersWaitAtTheirStartsAndHalfOfThemOnTheCeiling) {
    // Each gravity has size 3, so this set can hold just 3 and -3. Two entries after six seeds
    // mean that both directions came up.
    std::set<float> signs;
    for (int seed = 1; seed <= 6; ++seed) {
        Fresh();
        // Seeded between Fresh and the creation, since the start is drawn while the round is made.
        engine.random().Seed(uint64_t(seed));
        CreateInCountdown();
        const char* names[] = {"Blue Imposter", "Red Imposter", "Yellow Imposter", "Green Imposter"};
        for (P p : kAllPlayers) {
            Imposter* runner = RunnerOf(p);
            ASSERT_NE(runner, nullptr);
            EXPECT_EQ(runner->object().name, names[int(p)]);
            EXPECT_EQ(runner->GetState(), Imposter::State::READY);
            EXPECT_FLOAT_EQ(std::abs(GravityOf(p)), 3) << "the gravity keeps its size";
            // Compares signs, not sizes: the art's scale may be any size as long as it points the
            // way the runner falls.
            EXPECT_EQ(ArtScaleY(p) > 0, GravityOf(p) > 0) << "drawn upside down while it falls up";
            EXPECT_EQ(runner->object().Position(), game->sprawnPoints[size_t(p)]);
            signs.insert(GravityOf(p));
        }
        float before = GravityOf(P::BLUE);
        Press(P::BLUE);
        EXPECT_EQ(GravityOf(P::BLUE), before) << "no flip before play";
    }
    EXPECT_EQ(signs.size(), 2u) << "some start on the floor, some on the ceiling";
}

TEST_F(ImposterRunTest, TheStartPlacesTurnWithTheRoundsSeedAndKeepTheSeatsInOrder) {
    const std::array<Vec2, 4> places = {Vec2{-5.5f, 0}, Vec2{-4.7f, 0}, Vec2{-3.9f, 0}, Vec2{-3.1f, 0}};
    // Finds the turn from BLUE's place and checks the other seats against it, wrapping round. With
    // turn 2, BLUE stands at -3.9, RED at -3.1, YELLOW at -5.5 and GREEN at -4.7.
    auto turnFor = [&](uint64_t seed) {
        Fresh();
        engine.random().Seed(seed);
        CreateInCountdown();
        auto at = [&](P p) { return RunnerOf(p)->object().Position(); };
        auto it = std::find_if(places.begin(), places.end(), [&](Vec2 v) { return (v - at(P::BLUE)).Length() < 1e-4f; });
        // If BLUE stands at none of the places, the turn is 4. The modulo below still keeps the
        // index inside the array.
        EXPECT_NE(it, places.end());
        int turn = int(it - places.begin());
        for (P p : kAllPlayers) EXPECT_LT((at(p) - places[(turn + int(p)) % 4]).Length(), 1e-4f) << PlayerName(p);
        return turn;
    };
    std::set<int> turns;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        int turn = turnFor(seed);
        // Builds the round a second time from the same seed, which shows that the start depends on
        // nothing left over from the round before.
        EXPECT_EQ(turnFor(seed), turn) << "the same seed, the same start";
        turns.insert(turn);
    }
    // At least three of the four possible turns have to appear in twelve seeds.
    EXPECT_GT(turns.size(), 2u) << "the start place varies";
}

TEST_F(ImposterRunTest, APressFlipsTheRunnerAndItsPictureOnlyWhilePlaying) {
    CreateInCountdown();
    ToPlay();
    float before = GravityOf(P::RED);
    Press(P::RED);
    EXPECT_EQ(GravityOf(P::RED), -before);
    EXPECT_EQ(ArtScaleY(P::RED) > 0, GravityOf(P::RED) > 0);
    EXPECT_EQ(CountLog("Red Imposter Change Gravity"), 1);
    RunnerOf(P::RED)->Die();
    Press(P::RED);
    // Still the value after the first flip. A second flip would have brought back the starting
    // gravity.
    EXPECT_EQ(GravityOf(P::RED), -before) << "a dead runner does not flip";
    EXPECT_FALSE(game->SeatOf(P::RED).control->ActiveSelf());
}

TEST_F(ImposterRunTest, RunnersRunAtTheirSpeedAndScoreTheirDistanceInTenths) {
    CreateInCountdown(PM::TWO_PLAYER);
    ToPlay();
    Imposter* blue = RunnerOf(P::BLUE);
    // The distance is measured from here, not from the world's origin, because the start places
    // differ by seat.
    float start = blue->firstXPos;
    Seconds(1);
    EXPECT_NEAR(Body(P::BLUE)->Velocity().x, blue->speed, 1e-4f);
    float x = blue->object().Position().x;
    Seconds(0.06f);
    // Tenths are rounded up: 2.34 covered gives 23.4 and so 24 points.
    int expected = int(std::ceil((blue->object().Position().x - start) / 0.1f));
    // The score is refreshed on a timer while the runner keeps moving, so it may trail the
    // position by a few tenths.
    EXPECT_NEAR(blue->GetScore(), expected, 3);
    // The score must have caught up with the place read 0.06 s earlier, which catches a refresh
    // that comes too seldom.
    EXPECT_GT(blue->GetScore(), int((x - start) * 10) - 1);
    EXPECT_EQ(game->SeatOf(P::BLUE).scoreText->text, std::to_string(blue->GetScore()));
}

TEST_F(ImposterRunTest, ARunnerLeftBehindTheScreenDiesWithTheDistanceItCovered) {
    CreateInCountdown(PM::TWO_PLAYER);
    ToPlay();
    Imposter* blue = RunnerOf(P::BLUE);
    blue->speed = 0;  // too slow for the pace
    // Ends at the death or after 6 s of frames, so a runner that survives fails the next check
    // instead of hanging the test.
    for (int i = 0; i < 60 * 6 && blue->GetState() == Imposter::State::PLAYING; ++i) Frames(1);
    EXPECT_EQ(blue->GetState(), Imposter::State::DIED);
    // screenBounds.x is half the width of the view, counted from the camera.
    float leftEdge = CameraAt().x - game->screenBounds.x;
    EXPECT_NEAR(blue->object().Position().x, leftEdge, 0.6f) << "caught at the left edge";
    EXPECT_EQ(game->playerScoreList.Get(P::BLUE), blue->GetScore());
    // A dead runner is hidden by shrinking it to nothing, and its object can still be read for the
    // position and score.
    EXPECT_EQ(blue->object().LocalScale(), Vec2(0, 0));
    EXPECT_EQ(audio().CountPlayed("dead"), 1);
    EXPECT_EQ(game->gameState, GS::PLAYING) << "RED runs on";
}

TEST_F(ImposterRunTest, TheFirstThroughTheDoorEndsTheRaceWithItsBonus) {
    CreateInCountdown(PM::TWO_PLAYER);
    ToPlay();
    PaceAt(190);
    // BLUE is 3.5 ahead of RED, enough to get through the door in the next 0.4 s while RED is
    // still short of it.
    Put(P::BLUE, 199.5f);
    Put(P::RED, 196);
    Seconds(0.4f);
    ASSERT_EQ(game->gameState, GS::END_ROUND);
    Imposter* blue = RunnerOf(P::BLUE);
    Imposter* red = RunnerOf(P::RED);
    // The bonus of 6 goes into the round's result alone. The runner's own score stays its distance
    // and coins.
    EXPECT_EQ(game->playerScoreList.Get(P::BLUE), blue->GetScore() + 6);
    EXPECT_EQ(game->playerScoreList.Get(P::RED), red->GetScore());
    EXPECT_EQ(red->GetState(), Imposter::State::READY) << "everybody stops";
    EXPECT_FALSE(game->enableAutoRun);
    // Four lines are reported though two people play: one for each seat.
    EXPECT_EQ(ReportedSeatLines(), 4);
    EXPECT_EQ(audio().CountPlayed("victory"), 1);
    float gravity = GravityOf(P::BLUE);
    Press(P::BLUE);
    EXPECT_EQ(GravityOf(P::BLUE), gravity) << "no flip after the finish";
    // RED reaches the door afterwards: nothing changes.
    Put(P::RED, 200.4f);
    // The finish put RED back to READY, so it has to be started again before it can run into the
    // door. Four lines at the end mean the round was not reported twice.
    red->Play();
    Seconds(0.5f);
    EXPECT_EQ(ReportedSeatLines(), 4);
}

TEST_F(ImposterRunTest, ADeathAreaKillsAndTheLastDeathEndsTheRound) {
    CreateInCountdown(PM::TWO_PLAYER);
    ToPlay();
    // RED goes first, so the spikes below cause the last death and with it the end of the round.
    RunnerOf(P::RED)->Die();
    EXPECT_EQ(game->gameState, GS::PLAYING);
    Object* spikes = game->object().FindChild("DeadSensor");
    ASSERT_NE(spikes, nullptr);
    Imposter* blue = RunnerOf(P::BLUE);
    Body(P::BLUE)->SetPosition(spikes->Position());
    Seconds(0.1f);
    EXPECT_EQ(blue->GetState(), Imposter::State::DIED);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(ReportedSeatLines(), 4);
}

TEST_F(ImposterRunTest, ACoinCountsOnTopOfTheDistance) {
    CreateInCountdown(PM::TWO_PLAYER);
    ToPlay();
    Object* coin = game->object().FindChild("Coin");
    ASSERT_NE(coin, nullptr);
    // A handle turns false once its object is destroyed, which the plain pointer could not show.
    // The pointer is not used after the coin is taken.
    Handle<Object> taken = coin;
    Imposter* blue = RunnerOf(P::BLUE);
    PaceAt(coin->Position().x);
    Body(P::BLUE)->SetPosition(coin->Position());
    Seconds(0.2f);
    EXPECT_FALSE(taken);
    EXPECT_EQ(blue->coins, 1);
    EXPECT_EQ(audio().CountPlayed("coin"), 1);
    // The expected score is the distance in tenths plus one point for the coin: 12.34 covered
    // gives 124 + 1 = 125.
    int distance = int(std::ceil((blue->object().Position().x - blue->firstXPos) / 0.1f));
    EXPECT_NEAR(blue->GetScore(), distance + 1, 3);
}

TEST_F(ImposterRunTest, TwoAgainstTwoScoresFourForThePairOfTheBestRunner) {
    const struct {
        int blue, red, yellow, green;
        bool blueSideWins;
    } cases[] = {{10, 5, 3, 2, true}, {1, 5, 9, 2, true}, {1, 9, 3, 2, false}, {1, 2, 3, 8, false}, {7, 7, 0, 0, true}};
    // BLUE and YELLOW play RED and GREEN. In the second case YELLOW's 9 is the best, so BLUE wins
    // as well with just 1 point. The last case is a tie at 7, which goes to BLUE's side.
    for (auto& c : cases) {
        Fresh();
        CreateInCountdown(PM::TWO_VS_TWO);
        ToPlay();
        const int scores[] = {c.blue, c.red, c.yellow, c.green};
        for (P p : kAllPlayers) {
            RunnerOf(p)->score = scores[int(p)];
            // Without speed no runner reaches the door or gains distance before the round is ended
            // by hand.
            RunnerOf(p)->speed = 0;
            RunnerOf(p)->scoreCalculateTimer = -1e6f;  // keep the score set here
        }
        game->EndSubRound();
        for (P p : kAllPlayers) {
            bool blueSide = p == P::BLUE || p == P::YELLOW;
            // The result holds 4 or 0 in place of the distances, and both partners get the same.
            EXPECT_EQ(game->playerScoreList.Get(p), blueSide == c.blueSideWins ? 4 : 0) << PlayerName(p);
        }
    }
}

TEST_F(ImposterRunTest, ARunnerStuckAfterThePaceStoppedEndsTheRoundThreeSecondsLater) {
    CreateInCountdown(PM::TWO_PLAYER);
    ToPlay();
    RunnerOf(P::RED)->Die();
    // Just short of where the pace ends: the next 0.2 s carry it there, and enableAutoRun goes
    // off.
    PaceAt(194.9f);
    Seconds(0.2f);
    ASSERT_FALSE(game->enableAutoRun) << "the pace has stopped";
    // Held up for good in front of a block, well inside the screen.
    Put(P::BLUE, 190);
    BlockAhead(P::BLUE, 191.2f);
    // 2.5 s is still inside the wait of 3 s. With the 1.2 s below it makes 3.7 s, which also
    // leaves room for the short run up to the block.
    Seconds(2.5f);
    EXPECT_EQ(game->gameState, GS::PLAYING);
    EXPECT_EQ(RunnerOf(P::BLUE)->GetState(), Imposter::State::PLAYING);
    Seconds(1.2f);
    EXPECT_EQ(game->gameState, GS::END_ROUND) << "nobody moved on for 3 s";
    EXPECT_EQ(ReportedSeatLines(), 4);
    EXPECT_EQ(game->playerScoreList.Get(P::BLUE), RunnerOf(P::BLUE)->GetScore());
}

TEST_F(ImposterRunTest, ARunnerStillMovingKeepsTheRoundOpenAfterThePaceStopped) {
    CreateInCountdown(PM::TWO_PLAYER);
    ToPlay();
    RunnerOf(P::RED)->Die();
    PaceAt(194.9f);
    Put(P::BLUE, 186.5f);
    // In 6 s this covers about 3 units, from 186.5 to about 189.5: far from the door, yet moving
    // for twice the time that ends a stuck round.
    RunnerOf(P::BLUE)->speed = 0.5f;  // slow, but on its way
    Seconds(6);
    EXPECT_EQ(game->gameState, GS::PLAYING);
}

TEST_F(ImposterRunTest, TheViewFollowsThePaceAndIsBackAtTheOriginAfterwards) {
    scene().MainCamera()->object().SetPosition({40, 3});  // whatever a game before left
    CreateInCountdown(PM::TWO_PLAYER);
    EXPECT_EQ(CameraAt(), Vec2(0, 0)) << "reset when the round is prepared";
    ToPlay();
    Seconds(2);
    float pace = game->autoRunObject->Position().x;
    EXPECT_GT(pace, 5);
    EXPECT_NEAR(CameraAt().x, pace, 0.2f);
    EXPECT_EQ(CameraAt().y, 0);
    EXPECT_NEAR(game->dieSensorTrans->Position().x, CameraAt().x - game->screenBounds.x, 0.2f)
        << "the kill line at the left edge";
    game->object().Destroy();
    // A frame has to pass before the view is read, so that the removal has taken effect.
    Frames(1);
    EXPECT_EQ(CameraAt(), Vec2(0, 0)) << "and again when the game is gone";
}

TEST_F(ImposterRunTest, TheCameraComesBackThroughTheDriverToo) {
    Seats(PM::ONE_PLAYER, 3);
    PlayThroughDriver();
    // Long enough for the countdown and some running, so the camera is clearly away from the
    // origin before the games are ended.
    Seconds(8);
    EXPECT_GT(CameraAt().x, 5);
    gm->EndGames();
    Frames(2);
    EXPECT_EQ(CameraAt(), Vec2(0, 0));
}

TEST_F(ImposterRunTest, TheSensorSitsFartherAheadOnHarderLevels) {
    // The ranges overlap, so a single distance does not tell the level: 1.2 fits both EASY and
    // MEDIUM. The test checks the bounds over 100 draws for each.
    const struct {
        DL level;
        float low, high;
    } cases[] = {{DL::EASY, 0.5f, 1.5f}, {DL::MEDIUM, 1, 2}, {DL::HARD, 1.5f, 3}};
    for (auto& c : cases) {
        for (int i = 0; i < 100; ++i) {
            float d = Imposter::SensorDistance(engine.random(), c.level);
            EXPECT_GE(d, c.low);
            EXPECT_LE(d, c.high);
        }
    }
    // A cup plays the chosen level...
    Fresh();
    CreateInCountdown(PM::ONE_PLAYER, 3, DL::HARD, GameMaster::GAME_MODE::TOURNAMENT);
    // 1.5 is the lower bound of HARD, so no bot was given an easier range by a redraw.
    for (P p : {P::RED, P::YELLOW, P::GREEN}) EXPECT_GE(RunnerOf(p)->sensor->LocalPosition().x, 1.5f);
    EXPECT_EQ(RunnerOf(P::BLUE)->sensor->LocalPosition().x, 1) << "a person's runner keeps the template's";
    // ...a flash match draws it afresh for each bot, and never draws HARD.
    Fresh();
    CreateInCountdown(PM::ONE_PLAYER, 3, DL::HARD);
    EXPECT_NE(gm->difficultyLevel, DL::HARD);
    // 2.0 is the upper bound of MEDIUM, the farthest a bot can get when HARD is not drawn.
    for (P p : {P::RED, P::YELLOW, P::GREEN}) EXPECT_LE(RunnerOf(p)->sensor->LocalPosition().x, 2.0f);
}

// All-bot cups (the chosen level, not redrawn): harder bots get farther.
TEST_F(ImposterRunTest, HarderBotsRunFarther) {
    // Plays one whole round without people and returns the four results added together. The frame
    // limit stops a round that does not end, and the check after it reports that.
    auto distance = [this](DL level, uint64_t seed) {
        Fresh();
        engine.random().Seed(seed);
        AllBots(level);
        gm->gameMode = GameMaster::GAME_MODE::TOURNAMENT;
        Create();
        game = ImposterRunGameMaster::Instance;
        for (int i = 0; i < 60 * 120 && game->gameState != GS::END_ROUND; ++i) Frames(1);
        EXPECT_EQ(game->gameState, GS::END_ROUND);
        int total = 0;
        for (P p : kAllPlayers) total += game->playerScoreList.Get(p);
        return total;
    };
    int easy = 0, hard = 0;
    // Both levels run on the same seeds, and three rounds are added up so that one lucky run
    // weighs less.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        easy += distance(DL::EASY, seed);
        hard += distance(DL::HARD, seed);
    }
    EXPECT_GT(hard, easy);
}

TEST_F(ImposterRunTest, TheBestScoreIsKeptUnderItsKey) {
    CreateInCountdown();
    EXPECT_EQ(game->GetBestScore(), 0);
    game->SaveBestScore(1234);
    EXPECT_EQ(engine.settings().GetInt("IMPOSTER_RUN_BEST_SCORE"), 1234);
    EXPECT_EQ(game->GetBestScore(), 1234);
}
