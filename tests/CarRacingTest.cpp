/*
 * Races cars on the real tracks and checks lap counting, steering, skids, engine sound, bots and
 * the track layouts. Most tests call ToPlay to get past the countdown, then set cars down on
 * checkpoints or give them a velocity, so that no real driving is needed. Whole races with bots
 * run separately and are read from the log lines written at the end of a round. Anything random
 * depends on the engine's seed, which has to be set before the game is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "PartyGameFixture.h"
#include "games/carracing/Car.h"
#include "games/carracing/CarRacingGameMaster.h"
#include "games/carracing/CarRacingTemplate.h"
#include "games/carracing/CarRacingTracks.h"
#include "games/carracing/RaceTrack.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Rigidbody.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = CarRacingGameMaster::GameState;
using CS = Car::State;

class CarRacingTest : public PartyGameFixture {
protected:
    CarRacingTest() : PartyGameFixture(GAME_NAME::RACING_CAR, BuildCarRacingTemplate) {}

    CarRacingGameMaster* game = nullptr;

    // The game on its own, past the countdown, every car on the grid.
    void ToPlay(PM mode = PM::FOUR_PLAYER, int bots = 0, DL level = DL::MEDIUM,
                GM::GAME_MODE match = GM::GAME_MODE::FLASH) {
        // Seats, level and match kind go in before Create, because the cars and bots are set up
        // from them. The wait is capped at 400 frames, and the assertion after it reports a
        // countdown that never ended.
        Seats(mode, bots, level);
        gm->gameMode = match;
        Create();
        game = CarRacingGameMaster::Instance;
        ASSERT_NE(game, nullptr);
        for (int i = 0; i < 400 && game->gameState != GS::PLAYING; ++i) Frames(1);
        ASSERT_EQ(game->gameState, GS::PLAYING);
    }
    Car* CarOf(P p) const {
        // Entries may be empty handles, so each is tested before use. Null comes back when the
        // seat has no live car.
        for (auto& h : game->livePlayers)
            if (h && h->player == p) return h.Get();
        return nullptr;
    }
    Object* Gate(size_t i) const { return game->raceTrack->GetCheckPoints()[i].Get(); }
    size_t Gates() const { return game->raceTrack->GetCheckPoints().size(); }
    // The car set down, at rest, on a spot; the physics steps that follow see where it is.
    void PutAt(Car* car, Vec2 at) {
        // Velocity is cleared as well, or the car would drift off the spot during the three frames
        // it needs there to be noticed.
        car->Body()->SetPosition(at);
        car->Body()->SetVelocity({});
        Frames(3);
    }
    // Through checkpoint i and out again into the infield.
    void Pass(Car* car, size_t i) {
        // Moving back to the middle matters: a car left standing on a gate could not enter it
        // again, and the next Pass might count for nothing.
        PutAt(car, Gate(i)->Position());
        PutAt(car, {0, 0});
    }
    // The rest of a lap after the start line: every other checkpoint in order, then the line.
    void Lap(Car* car) {
        // The car must have crossed the line already, so that gate 1 is the next one due. With ten
        // gates this visits 1 to 9 and then 0, which adds one lap to the score.
        for (size_t i = 1; i < Gates(); ++i) Pass(car, i);
        Pass(car, 0);
    }
    std::string LapDisplay() const { return game->bottomLapCountText->text; }
    std::string ReportLine(P p, int laps) const {
        // Has to match the logged text exactly, since the tests compare whole lines with it.
        return "GameMaster => HandleEndRoundEvent => " + std::string(PlayerName(p)) + " = " + std::to_string(laps);
    }
    // A finger on the seat's stick, moved `by` overlay units from its centre.
    void HoldStick(P p, Vec2 by) {
        Vec2 centre = game->SeatOf(p).control->Position();
        Finger(InputEvent::Type::FINGER_DOWN, centre);
        Finger(InputEvent::Type::FINGER_MOVE, centre + by);
        Frames(1);
    }
    // One all-bot race through the driver; its length in seconds (0 if it never ended).
    float BotRace(DL level, uint64_t seed) {
        Fresh();
        // The end of a race is recognised by its log lines, so those of the previous race have to
        // go first or this one would seem over at once.
        logLines.clear();
        engine.random().Seed(seed);
        AllBots(level);
        gm->gameMode = GM::GAME_MODE::TOURNAMENT;
        Create();
        game = CarRacingGameMaster::Instance;
        for (int i = 0; i < 600 && game->gameState != GS::PLAYING; ++i) Frames(1);
        int frames = 0;
        // Counting starts after the countdown and gives up after 18000 frames, which is 300 s at
        // 60 frames per second. A race of 5400 frames returns 90.
        for (; frames < 60 * 300 && ReportedSeatLines() == 0; ++frames) Frames(1);
        return ReportedSeatLines() ? float(frames) / 60 : 0;
    }
};

TEST_F(CarRacingTest, AWholeRaceThroughTheDriverWithBots) {
    Seats(PM::ONE_PLAYER, 3, DL::MEDIUM);
    PlayThroughDriver();
    // The driver brings the game in by itself, so both the master and its track are awaited, for
    // 300 frames at most.
    for (int i = 0; i < 300 && !(CarRacingGameMaster::Instance && CarRacingGameMaster::Instance->raceTrack); ++i)
        Frames(1);
    game = CarRacingGameMaster::Instance;
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->raceTrack);
    Seconds(1.5f);
    ASSERT_EQ(game->gameState, GS::PREPARE);
    ASSERT_EQ(game->livePlayers.size(), 4u);
    const char* names[] = {"Blue Car", "Red Car", "Yellow Car", "Green Car"};
    for (size_t i = 0; i < 4; ++i) {
        Car* car = game->livePlayers[i].Get();
        EXPECT_EQ(car->object().name, names[i]);
        EXPECT_EQ(car->state, CS::READY) << "still in the countdown";
        EXPECT_NEAR(car->Facing().x, -1, 1e-2f) << "lined up along -x";
        // The cars cannot move during the countdown, so each must still be on its starting slot.
        EXPECT_LT(Vec2::Distance(car->object().Position(), game->raceTrack->GetStartPoints()[i]->Position()), 0.05f)
            << "its seat's slot";
    }
    EXPECT_TRUE(game->SeatOf(P::BLUE).control->ActiveSelf());
    EXPECT_FALSE(game->SeatOf(P::RED).control->ActiveSelf()) << "a bot has no stick";
    EXPECT_EQ(LapDisplay(), "L 1/7");
    EXPECT_EQ(audio().loops.size(), 4u) << "an engine per car";

    for (int i = 0; i < 300 && game->gameState != GS::PLAYING; ++i) Frames(1);
    ASSERT_EQ(game->gameState, GS::PLAYING);
    EXPECT_TRUE(PauseButtonAtRight());
    EXPECT_EQ(audio().CountPlayed("go"), 1);
    EXPECT_EQ(audio().music, "music");
    for (auto& h : game->livePlayers) EXPECT_EQ(h->state, CS::PLAY);

    // The person never touches the stick: the bots race to the end.
    for (int i = 0; i < 60 * 200 && ReportedSeatLines() == 0; ++i) Frames(1);
    ASSERT_EQ(ReportedSeatLines(), 4);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(LapDisplay(), "L 7/7");
    EXPECT_EQ(game->topLapCountText->text, "L 7/7");
    EXPECT_EQ(audio().CountPlayed("victory"), 1);
    // BLUE has a person's seat but gets no input, so it cannot reach the seven laps that win.
    EXPECT_LT(game->playerScoreList.Get(P::BLUE), 7) << "the car that was never driven wins nothing";
    int leaders = 0;
    for (P p : {P::RED, P::YELLOW, P::GREEN}) {
        int laps = game->playerScoreList.Get(p);
        EXPECT_GE(laps, 4) << "bots keep close";
        // Counts the seats with all seven laps. Exactly one is expected, because the race stops as
        // soon as the first car gets there.
        leaders += laps == 7 ? 1 : 0;
        EXPECT_EQ(CountLog(ReportLine(p, laps)), 1);
    }
    EXPECT_EQ(leaders, 1);
    for (auto& h : game->livePlayers) EXPECT_EQ(h->state, CS::READY) << "stopped";
    // The engine loops still exist after the race; they are silenced through their volume.
    for (auto& [id, loop] : audio().loops) EXPECT_EQ(loop.volume, 0) << "engines quiet";
}

TEST_F(CarRacingTest, CheckpointsCountOnlyInOrderAndTheFirstCrossingOfTheLineIsNoLap) {
    ToPlay();
    Car* blue = CarOf(P::BLUE);
    ASSERT_EQ(Gates(), 10u);
    std::set<std::string> named;
    for (size_t i = 0; i < Gates(); ++i) named.insert(Gate(i)->name);
    EXPECT_EQ(named.size(), Gates()) << "names unique on the track";

    // Gate 3 is visited before the line and is ignored, since the only gate that counts is the
    // next one due.
    Pass(blue, 3);
    EXPECT_EQ(blue->numCompletedcheckpoint, 0) << "the line comes first";
    Pass(blue, 0);
    EXPECT_EQ(blue->numCompletedcheckpoint, 1);
    EXPECT_EQ(blue->score, 0) << "crossing the line the first time is no lap";
    EXPECT_FALSE(blue->isJustFinishLap);
    // After the line, gate 1 is due. Gate 2 skips ahead and gate 0 goes back, so the count stays
    // at 1.
    Pass(blue, 2);
    Pass(blue, 0);
    EXPECT_EQ(blue->numCompletedcheckpoint, 1) << "skipped and backward gates count nothing";

    // Gates 1 to 9 raise the count from 1 to 10, the number of gates. It then returns to 0 and
    // isJustFinishLap is set, but the lap itself is only scored at the line.
    for (size_t i = 1; i < Gates(); ++i) Pass(blue, i);
    EXPECT_TRUE(blue->isJustFinishLap);
    EXPECT_EQ(blue->numCompletedcheckpoint, 0);
    EXPECT_EQ(blue->score, 0) << "not until the line";
    // Even with the lap nearly complete, a gate other than the line does not score it.
    Pass(blue, 5);
    EXPECT_EQ(blue->score, 0);
    Pass(blue, 0);
    EXPECT_EQ(blue->score, 1);
    EXPECT_FALSE(blue->isJustFinishLap);
    // The crossing that scores a lap is also the first gate of the next one, so the count goes on
    // from 1 and not from 0.
    EXPECT_EQ(blue->numCompletedcheckpoint, 1);
    EXPECT_EQ(game->SeatOf(P::BLUE).scoreText->text, "1");
    EXPECT_EQ(audio().CountPlayed("applause"), 1);
    EXPECT_EQ(LapDisplay(), "L 2/7") << "the leader is on its second lap";

    // The line again at once: only the next gate counts.
    Pass(blue, 0);
    EXPECT_EQ(blue->score, 1);
}

TEST_F(CarRacingTest, ALapBehindTheLeaderLeavesTheLapDisplayAlone) {
    ToPlay();
    Car* blue = CarOf(P::BLUE);
    Car* red = CarOf(P::RED);
    // Each car's first crossing only opens its first lap, so it has to happen before Lap can be
    // used.
    Pass(blue, 0);
    Pass(red, 0);
    Lap(blue);
    Lap(blue);
    // The display shows the leader's finished laps plus one: two laps done reads as lap 3. RED's
    // first lap leaves BLUE in front, so nothing changes until RED has three.
    EXPECT_EQ(LapDisplay(), "L 3/7");
    Lap(red);
    EXPECT_EQ(red->score, 1);
    EXPECT_EQ(LapDisplay(), "L 3/7");
    Lap(red);
    Lap(red);
    EXPECT_EQ(LapDisplay(), "L 4/7") << "RED leads now";
}

TEST_F(CarRacingTest, TheRaceEndsAtTheLeadersLastLapAndLaterLapsChangeNothing) {
    ToPlay();
    Car* red = CarOf(P::RED);
    Pass(red, 0);
    // Six finished laps put the leader on lap 7 of 7 while play goes on. The seventh ends the
    // race, and the display stays at 7 instead of reading 8.
    for (int lap = 0; lap < 6; ++lap) Lap(red);
    EXPECT_EQ(LapDisplay(), "L 7/7");
    EXPECT_EQ(game->gameState, GS::PLAYING) << "the last lap is on";
    EXPECT_EQ(ReportedSeatLines(), 0);
    // Three seats on equal laps rank BLUE, YELLOW, GREEN.
    for (P p : {P::GREEN, P::YELLOW, P::BLUE}) {
        // The seats complete their two laps in the reverse of the expected ranking, so the order
        // in the report cannot simply be the order of arrival.
        Pass(CarOf(p), 0);
        Lap(CarOf(p));
        Lap(CarOf(p));
    }
    Lap(red);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(LapDisplay(), "L 7/7");
    ASSERT_EQ(ReportedSeatLines(), 4);
    std::vector<std::string> order;
    for (const std::string& line : logLines)
        if (line.rfind("GameMaster => HandleEndRoundEvent => ", 0) == 0) order.push_back(line);
    EXPECT_EQ(order, (std::vector<std::string>{ReportLine(P::RED, 7), ReportLine(P::BLUE, 2),
                                                ReportLine(P::YELLOW, 2), ReportLine(P::GREEN, 2)}));
    for (auto& h : game->livePlayers) EXPECT_EQ(h->state, CS::READY);

    // Rolling on after the flag: the lap shows on the car, not in the result.
    Lap(CarOf(P::GREEN));
    // The car's own score goes from 2 to 3, while the score list was fixed when the round ended
    // and keeps 2.
    EXPECT_EQ(CarOf(P::GREEN)->score, 3);
    EXPECT_EQ(game->playerScoreList.Get(P::GREEN), 2);
    EXPECT_EQ(LapDisplay(), "L 7/7");
    EXPECT_EQ(ReportedSeatLines(), 4);
    EXPECT_EQ(audio().CountPlayed("victory"), 1);
}

TEST_F(CarRacingTest, AFirmStickDrivesAndTurnsTheCarTowardItAndABarelyMovedOneDoesNothing) {
    ToPlay(PM::TWO_PLAYER, 0);
    Car* blue = CarOf(P::BLUE);
    // An open floor: nothing in the way of where the stick sends it.
    for (Object* part : game->raceTrack->object().Children())
        if (part->name == "Wall") part->SetActive(false);
    PutAt(blue, {0, -2});
    Vec2 start = blue->object().Position();
    float facing = blue->Body()->Rotation();
    // The stick's radius is 115: 30 across is a squared deflection of 0.07.
    HoldStick(P::BLUE, {0, 30});
    // The stick does register the small movement. The car therefore stays still because the
    // deflection is too weak, not because the input was lost.
    ASSERT_GT(blue->joystick->Direction().SqrLength(), 0.0f);
    Seconds(1);
    EXPECT_LT(Vec2::Distance(blue->object().Position(), start), 0.01f) << "no push";
    EXPECT_EQ(blue->Body()->Rotation(), facing) << "no turn";

    // Up the screen, from facing along -x: a clockwise turn toward the stick, and away.
    Finger(InputEvent::Type::FINGER_MOVE, game->SeatOf(P::BLUE).control->Position() + Vec2{0, 100});
    Frames(3);
    // Turning from -x to up the screen is clockwise, which makes the rotation smaller and the
    // front wheel angle negative.
    EXPECT_LT(blue->Body()->Rotation(), facing) << "clockwise";
    EXPECT_LT(blue->FLWheel->LocalRotation(), 0);
    EXPECT_GE(blue->FLWheel->LocalRotation(), -Car::kWheelLock) << "the wheels lock at 45 degrees";
    Seconds(2);
    EXPECT_GT(blue->Facing().y, 0.95f) << "nose up the screen";
    EXPECT_GT(blue->Body()->Velocity().y, 1.0f);
    EXPECT_TRUE(blue->exhaust->ActiveSelf()) << "smoke while moving";

    // Let go: it rolls out and stops, the exhaust with it.
    Finger(InputEvent::Type::FINGER_UP, game->SeatOf(P::BLUE).control->Position() + Vec2{0, 100});
    Seconds(6);
    // The limit is compared with the squared speed, so it is not itself a speed.
    EXPECT_LT(blue->Body()->Velocity().SqrLength(), Car::kExhaustSpeed);
    EXPECT_FALSE(blue->exhaust->ActiveSelf());
}

TEST_F(CarRacingTest, TheWheelsTurnTowardTheWayTheCarWantsButNoMoreThanTheLock) {
    ToPlay();
    Car* blue = CarOf(P::BLUE);
    struct Case {
        Vec2 want;  // from facing along -x
        float wheels;
    };
    // The wheel angle is the angle from the car's facing to the wanted direction, limited to 45
    // either way. For (-1, 0.3) it is the arctangent of 0.3, 16.70 degrees, negative because the
    // turn is clockwise. The last case is about 174 degrees counterclockwise and so is cut to 45.
    const Case cases[] = {{{-1, 0}, 0}, {{-1, 0.3f}, -16.70f}, {{-1, -0.3f}, 16.70f}, {{0, 1}, -45}, {{1, -0.1f}, 45}};
    for (const Case& c : cases) {
        blue->runDirection = c.want;
        // Called directly, so that the wheels are read before any physics step can turn the car.
        blue->FixedUpdate();
        EXPECT_NEAR(blue->FLWheel->LocalRotation(), c.wheels, 0.05f) << c.want.x << "," << c.want.y;
        EXPECT_EQ(blue->FRWheel->LocalRotation(), blue->FLWheel->LocalRotation());
        // At 90 degrees the car faces along -x, which each case assumes. A step with a turn in it
        // may have changed that.
        blue->Body()->SetRotation(90);
    }
}

TEST_F(CarRacingTest, ASlideLeavesSkidMarksForHalfASecondAndOneDriftSoundPerTwoSeconds) {
    ToPlay();
    Car* blue = CarOf(P::BLUE);
    PutAt(blue, {0, 0});
    auto trails = blue->skidmark->GetComponentsInChildren<TrailRenderer>(true);
    ASSERT_EQ(trails.size(), 2u);
    EXPECT_FALSE(trails[0]->emitting) << "no marks at rest";

    // Sideways at 3 units/s: marks and a drift sound.
    PutAt(blue, {0, -1});
    // The car faces along -x, so a velocity along y is entirely sideways.
    blue->Body()->SetVelocity({0, 3});
    Frames(2);
    EXPECT_TRUE(blue->isShowSkidmarks);
    for (TrailRenderer* t : trails) EXPECT_TRUE(t->emitting);
    ASSERT_EQ(audio().CountPlayed("drift"), 1);
    for (const auto& s : audio().played)
        if (s.name == "drift") {
            EXPECT_GE(s.pitch, 1.0f);
            EXPECT_LE(s.pitch, 1.32f);
            EXPECT_NEAR(s.volume, 0.3f, 1e-4f);
        }
    // The tyres grip: the slide dies down and the marks stop half a second after they began.
    Seconds(0.6f);
    // 0.6 s is just past the half second that the marks last.
    EXPECT_FALSE(blue->isShowSkidmarks);
    EXPECT_FALSE(trails[0]->emitting);
    // Another slide soon after: marks again, but the drift sound waits out its two seconds.
    PutAt(blue, {0, -1});
    blue->Body()->SetVelocity({0, 3});
    Frames(2);
    EXPECT_TRUE(blue->isShowSkidmarks);
    EXPECT_EQ(audio().CountPlayed("drift"), 1);
    // This brings the time since the first drift sound to a little over 2 s; the slide before it
    // came after only about 0.7 s and had to stay silent.
    Seconds(1.5f);
    PutAt(blue, {0, -1});
    blue->Body()->SetVelocity({0, 3});
    Frames(2);
    EXPECT_EQ(audio().CountPlayed("drift"), 2);
}

TEST_F(CarRacingTest, EachEngineHumsHigherWithSpeedWithinItsRangeAndIsSilentWithSoundOff) {
    ToPlay();
    Car* blue = CarOf(P::BLUE);
    PutAt(blue, {0, 0});
    ASSERT_EQ(audio().loops.size(), 4u);
    for (auto& [id, loop] : audio().loops) {
        EXPECT_EQ(loop.name, "engine");
        EXPECT_GE(loop.volume, 0.2f);
        EXPECT_LE(loop.volume, 0.4f);
    }
    auto* motor = blue->engineSound.Get();
    struct Case {
        float speed, pitch;
    };
    // Twice the squared speed, between 0.3 and 0.9.
    for (Case c : {Case{0, 0.3f}, Case{0.2f, 0.3f}, Case{0.5f, 0.5f}, Case{0.6f, 0.72f}, Case{3, 0.9f}}) {
        // At 0.5 the pitch is 2 x 0.25 = 0.5, and at 0.6 it is 0.72. A speed of 0.2 gives 0.08,
        // raised to 0.3, and 3 gives 18, cut to 0.9.
        blue->Body()->SetVelocity({-c.speed, 0});
        blue->FixedUpdate();
        EXPECT_NEAR(motor->pitch, c.pitch, 1e-4f) << c.speed;
    }
    gm->enableSound = false;
    Frames(2);
    // Turning the sound off in the driver reaches an engine that is already running, within two
    // frames.
    EXPECT_EQ(motor->volume, 0);
}

TEST_F(CarRacingTest, TheShadowFallsItsLengthAwayAtItsAngle) {
    ToPlay();
    Car* blue = CarOf(P::BLUE);
    PutAt(blue, {1, 1});
    Vec2 offset = blue->shadow->Position() - blue->object().Position();
    EXPECT_NEAR(offset.Length(), blue->length, 1e-4f);
    EXPECT_GT(offset.x, 0);
    EXPECT_LT(offset.y, 0);
    // The ratio of y to x is -cos 45, about -0.707. For a shadow length of 1 the offset is
    // therefore about (0.816, -0.577), which points right and down.
    EXPECT_NEAR(offset.y / offset.x, -std::cos(45 * kDeg2Rad), 1e-4f);
}

TEST_F(CarRacingTest, BotsPushByLevelAndAFlashMatchDrawsEachBotsLevelAnew) {
    struct Case {
        GM::GAME_MODE mode;
        DL level;
        float low, high;
    };
    // Each row gives the range a bot's push may fall in for that level. An equal low and high
    // means a fixed push.
    const Case cases[] = {{GM::GAME_MODE::TOURNAMENT, DL::EASY, 220, 220},
                          {GM::GAME_MODE::TOURNAMENT, DL::MEDIUM, 250, 280},
                          {GM::GAME_MODE::TOURNAMENT, DL::HARD, 220, 290}};
    for (const Case& c : cases) {
        std::vector<float> pushes;
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            Fresh();
            engine.random().Seed(seed);
            ToPlay(PM::ONE_PLAYER, 3, c.level, c.mode);
            EXPECT_EQ(CarOf(P::BLUE)->accelerate, 300) << "a person's car";
            // Three bots in each of five seeded games give fifteen pushes per row.
            for (P p : {P::RED, P::YELLOW, P::GREEN}) pushes.push_back(CarOf(p)->accelerate);
        }
        for (float a : pushes) {
            EXPECT_GE(a, c.low);
            EXPECT_LE(a, c.high);
        }
        if (c.high > c.low) {
            auto [low, high] = std::minmax_element(pushes.begin(), pushes.end());
            // Over a third of the range must be covered, which is more than 10 for medium and more
            // than 23 for hard. A single push shared by all bots and games would fail.
            EXPECT_GT(*high - *low, (c.high - c.low) / 3) << "drawn per bot";
        }
    }

    // A flash match draws every bot's level before its push: mostly easy, sometimes medium, never hard.
    std::set<float> flash;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Fresh();
        engine.random().Seed(seed);
        // HARD is requested on purpose: the results below must show only easy and medium pushes,
        // which proves that the match replaces the requested level.
        ToPlay(PM::ONE_PLAYER, 3, DL::HARD);
        for (P p : {P::RED, P::YELLOW, P::GREEN}) flash.insert(CarOf(p)->accelerate);
    }
    EXPECT_TRUE(flash.count(220.0f));
    // The set is sorted, so its last element is the strongest push. Above 249 means that at least
    // one bot drew medium.
    EXPECT_GT(*flash.rbegin(), 249.0f);
    for (float a : flash) EXPECT_TRUE(a == 220 || (a >= 250 && a <= 280)) << a;
}

TEST_F(CarRacingTest, TheSeedPicksTheTrackAndTheGridAndReplays) {
    std::set<std::string> tracks;
    std::string first;
    // Seed 1 comes again at the end, after twenty other games, to show that nothing carried over
    // between them changes the result.
    for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1}) {
        Fresh();
        engine.random().Seed(seed);
        ToPlay();
        std::string picked = game->raceTrack->object().name;
        for (auto& h : game->livePlayers) {
            Vec2 at = h->object().Position();
            // Positions are rounded to tenths of a unit before they are compared: 1.23 becomes 12.
            // The track name and all the car positions form one string per game.
            picked.append(" ").append(std::to_string(int(std::round(at.x * 10))));
            picked.append(",").append(std::to_string(int(std::round(at.y * 10))));
        }
        if (first.empty()) {
            first = picked;
        } else if (seed == 1) {
            EXPECT_EQ(picked, first) << "the same seed, the same race";
        }
        tracks.insert(picked);
    }
    EXPECT_GE(tracks.size(), 6u) << "tracks and grids vary";
}

TEST_F(CarRacingTest, AllBotRacesEndByLapsWellWithinTheBoundAndEasyBotsAreSlower) {
    std::map<DL, float> longest, total;
    for (DL level : {DL::EASY, DL::MEDIUM}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            float seconds = BotRace(level, seed);
            // BotRace returns 0 when the race never finished, so this has to be checked before the
            // time is used.
            ASSERT_GT(seconds, 0) << "race over";
            EXPECT_EQ(LapDisplay(), "L 7/7");
            int winners = 0;
            for (P p : kAllPlayers) winners += game->playerScoreList.Get(p) == 7 ? 1 : 0;
            EXPECT_EQ(winners, 1);
            longest[level] = std::max(longest[level], seconds);
            total[level] += seconds;
        }
    }
    EXPECT_LT(longest[DL::EASY], 150) << "far inside the soak's bound";
    // The totals of three races per level are compared, which evens out single lucky races; easy
    // must take over 5 percent longer.
    EXPECT_GT(total[DL::EASY], total[DL::MEDIUM] * 1.05f);
}

TEST(CarRacingTracksTest, EveryGridSlotHoldsACarFacingAlongMinusXWellInsideTheRoad) {
    // The car's corners, lined up as it starts, stay this far from the road's edge.
    constexpr float kMargin = 0.1f;
    // Half the car's length and width. The car lies along the x axis at the start, so its corners
    // are found by adding these without any rotation.
    const Vec2 half{0.39f, 0.22f};  // along, across
    for (const CarRacingTracks::Layout& layout : CarRacingTracks::Layouts()) {
        std::vector<Vec2> line = CarRacingTracks::Smooth(layout.centre, 0.05f);
        // Gives the distance from a point to the closed centre line, taking the nearest of all its
        // segments; the modulo joins the last point to the first. The clamp keeps the nearest
        // point on the segment: for (0,0) to (2,0) and the point (3,1), t is cut from 1.5 to 1 and
        // the distance is about 1.41.
        auto fromMiddle = [&](Vec2 p) {
            float best = 1e9f;
            for (size_t i = 0; i < line.size(); ++i) {
                Vec2 a = line[i], b = line[(i + 1) % line.size()];
                float t = std::clamp(Vec2::Dot(p - a, b - a) / (b - a).SqrLength(), 0.0f, 1.0f);
                best = std::min(best, Vec2::Distance(p, Vec2::Lerp(a, b, t)));
            }
            return best;
        };
        Vec2 line0 = CarRacingTracks::Stations(line, CarRacingTracks::kCheckpoints).front().at;
        for (Vec2 slot : CarRacingTracks::Grid(CarRacingTracks::Stations(line, 1).front())) {
            // Cars start toward -x, so behind the line means a larger x. Adding half a car length
            // keeps the nose behind it too.
            EXPECT_GT(slot.x, line0.x + half.x) << layout.name << ": behind the line";
            for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{-half.x, half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}})
                EXPECT_LT(fromMiddle(slot + corner), CarRacingTracks::kRoadWidth / 2 - kMargin)
                    << layout.name << " slot " << slot.x << "," << slot.y;
        }
    }
}
