/*
 * Runs rounds of a tank game through seats, key presses and stepped time, then checks tank states,
 * health, scores, sounds and the end of the round. Tests about a fight call Play, which starts the
 * game, taps an arena and skips ahead to live play; those about choosing an arena start the game
 * by hand. Either way the game pointer has to be filled before the helpers that read it are used.
 * Tanks are then placed at exact poses and fired with one key, so each result follows from known
 * distances and timings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TankFixture.h"
#include "games/minitank/MiniTankTemplate.h"
#include "games/minitank/MBullet.h"
#include "games/minitank/MTank.h"
#include "games/minitank/MiniTankGame.h"
#include "games/minitank/Missle.h"
#include "games/minitank/PickupItem.h"
#include "platform/draw/Camera.h"
#include "platform/physics/Collider.h"
#include "services/HealthUI.h"
#include "platform/draw/CameraShake.h"
#include "panels/PauseControlPanel.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/core/Scene.h"

using namespace cp;
using GS = TankArenaMaster::GameState;
using MS = OneButtonTank::MovementState;
using Mode = GameMaster::PLAYER_MODE;
using GMode = GameMaster::GAME_MODE;

namespace {
// Seat index handed to Key; pressing it drives the blue tank.
constexpr int kBlue = 0;
}

class MiniTankTest : public TankFixture {
protected:
    MiniTankTest() : TankFixture(GAME_NAME::MINI_TANK, BuildMiniTankTemplate) {}

    // Null until Play or the test itself fetches the running game; Button dereferences it
    // unchecked, so it may be called only afterwards.
    MiniTankGame* game = nullptr;

    // People in the seats, nobody pressing anything; the first arena (an open middle).
    void Play(Mode mode = Mode::TWO_PLAYER, int arena = 0) {
        // The 0 adds no bots, so each tank has a person's seat and stays without input until a
        // test presses its key.
        Seats(mode, 0);
        StartGame();
        game = Master<MiniTankGame>();
        // ASSERT_* returns from the enclosing function and so needs a void one, which is why Play
        // hands the game over through the field and not as a result.
        ASSERT_NE(game, nullptr);
        Seconds(0.5f);
        // The tap has to come before SkipToPlay, because the game stays in MENU until an arena is
        // chosen.
        Tap(Button(arena));
        SkipToPlay();
        Frames(2);
    }
    cp::Button* Button(int arena) const {
        return game->mapButtons[size_t(arena)].Get();
    }
    // Gives null while the seat's tank is dead. A respawned tank is a new object, so fetch it
    // again and don't keep the old pointer across a death.
    MTank* Tank(PLAYER p) const { return TankOf<MTank>(p); }
    // Shells and missiles in flight.
    template <class T>
    int Flying() const {
        // Asks InFlight rather than counting components, so a shell that still exists but has
        // stopped flying is left out.
        int n = 0;
        for (T* t : Game()->GetComponentsInChildren<T>()) n += t->InFlight() ? 1 : 0;
        return n;
    }
    // The cast is unchecked: it holds as long as the fixture builds the engine with
    // RecordingDeviceServices.
    RecordingDeviceServices& device() { return static_cast<RecordingDeviceServices&>(engine.device()); }
};

TEST_F(MiniTankTest, FlashWaitsForTheArenaChoiceAndTapsPlayTheChosenOne) {
    Seats(Mode::TWO_PLAYER, 0);
    StartGame();
    game = Master<MiniTankGame>();
    ASSERT_NE(game, nullptr);
    // A long wait without input shows that no timeout picks an arena: there are still no players
    // and no map afterwards.
    Seconds(5);
    EXPECT_EQ(game->gameState, GS::MENU);
    EXPECT_TRUE(game->mapSelectionPanelTrans->ActiveSelf());
    EXPECT_TRUE(game->livePlayers.empty());
    EXPECT_FALSE(game->map);

    // Buttons and arenas share their numbering, so the third button must give index 2 and the map
    // of that name.
    Tap(Button(2));
    EXPECT_FALSE(game->mapSelectionPanelTrans->ActiveSelf());
    SkipToPlay();
    EXPECT_EQ(game->mapIndexSelected, 2);
    EXPECT_EQ(game->map->object().name, "Fortress");
    EXPECT_EQ(game->livePlayers.size(), 2u);
    EXPECT_EQ(game->livePlayers[0]->name, "Blue Tank");
    EXPECT_EQ(game->livePlayers[1]->name, "Red Tank");
}

TEST_F(MiniTankTest, TheArenaChoiceHasAWayBackToTheGameList) {
    int left = 0;
    // Swaps the way out for a counter, so the press can be observed while the game itself remains
    // in MENU.
    gm->roundUi.leaveToGameList = [&left] { ++left; };
    Seats(Mode::TWO_PLAYER, 0);
    StartGame();
    game = Master<MiniTankGame>();
    ASSERT_NE(game, nullptr);
    Seconds(0.5f);
    ASSERT_TRUE(game->mapBackButton);
    EXPECT_EQ(game->mapBackButton->object().name, "Back");  // what Escape presses
    Tap(game->mapBackButton.Get());
    EXPECT_EQ(left, 1);
    EXPECT_EQ(game->gameState, GS::MENU);
}

TEST_F(MiniTankTest, TournamentDrawsAnArenaWithoutAsking) {
    // One person and three bots fill the four seats, which is why four live players are expected
    // below.
    Seats(Mode::ONE_PLAYER, 3);
    // The mode has to be set before StartGame, since the panel must already be hidden right after
    // it.
    gm->gameMode = GMode::TOURNAMENT;
    StartGame();
    game = Master<MiniTankGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->mapSelectionPanelTrans->ActiveSelf());
    SkipToPlay();
    // The arena is drawn, so the test can only bound the index to the four arenas, 0 to 3.
    EXPECT_GE(game->mapIndexSelected, 0);
    EXPECT_LT(game->mapIndexSelected, 4);
    EXPECT_TRUE(game->map);
    EXPECT_EQ(game->livePlayers.size(), 4u);
}

TEST_F(MiniTankTest, DemoModePicksAnArenaAtOnce) {
    // The final true turns on demo play: no bots are asked for, yet every tank of the four seats
    // must end up as a bot.
    Seats(Mode::FOUR_PLAYER, 0, GameMaster::DIFFICULTY_LEVEL::EASY, true);
    StartGame();
    game = Master<MiniTankGame>();
    ASSERT_NE(game, nullptr);
    SkipToPlay();
    EXPECT_EQ(game->gameState, GS::PLAYING);
    EXPECT_FALSE(game->mapSelectionPanelTrans->ActiveSelf());
    for (auto& h : game->livePlayers) EXPECT_TRUE(ComponentOf<MTank>(h)->isBOT);
}

// The one-button cycle, driven by the seat's key as a person would press it.
TEST_F(MiniTankTest, ReleasedTurnsOnTheSpotPressFiresHoldDrivesReleaseStopsThenTurns) {
    Play();
    MTank* blue = Tank(PLAYER::BLUE);
    ASSERT_NE(blue, nullptr);
    ASSERT_EQ(blue->state, OneButtonTank::State::PLAYING);
    Place(blue, {-1.5f, 0}, 0);
    Frames(1);

    // Released: turns anticlockwise at 130 degrees a second, pinned where it is.
    float before = blue->object().Rotation();
    Seconds(0.5f);
    EXPECT_EQ(blue->movementState, MS::ROTATE);
    // remainder folds the difference into -180 to 180, so a turn across the 360 mark still reads
    // right. Half a second at 130 degrees a second is 65; the tolerance of 4 degrees is about 0.03
    // s of turning.
    float turned = std::remainder(blue->object().Rotation() - before, 360.0f);
    EXPECT_NEAR(turned, 65, 4);
    EXPECT_LT(Vec2::Distance(blue->object().Position(), {-1.5f, 0}), 0.01f);

    // A press fires one shell where the tank faces.
    Place(blue, {-1.5f, 0}, 0);
    // The tank was just set back to 0 degrees, so the drive measured later runs along x. The key
    // stays down until the release step.
    Key(kBlue, true);
    Frames(1);
    EXPECT_EQ(blue->movementState, MS::FIRE);
    // A full gun holds five shells, so one shot leaves four.
    EXPECT_EQ(blue->loadedBulletCount, 4);
    EXPECT_EQ(Flying<MBullet>(), 1);
    EXPECT_EQ(audio().CountPlayed("fired"), 1);

    // Held: drives forward from 0.3 s after the press.
    Seconds(0.25f);
    // About 0.25 s after the press the tank is still in FIRE; the next 0.15 s takes it to roughly
    // 0.4 s, past the 0.3 s limit.
    EXPECT_EQ(blue->movementState, MS::FIRE);
    Seconds(0.15f);
    EXPECT_EQ(blue->movementState, MS::MOVE);
    // Measured from here, after driving has begun, so the wait before it doesn't count. More than
    // 0.5 units in 0.4 s means over 1.25 units a second.
    Vec2 start = blue->object().Position();
    Seconds(0.4f);
    Vec2 moved = blue->object().Position() - start;
    EXPECT_GT(moved.x, 0.5f);
    EXPECT_LT(std::abs(moved.y), 0.05f);

    // Released: stops at once, turns again 0.4 s later.
    Key(kBlue, false);
    Frames(1);
    EXPECT_EQ(blue->movementState, MS::STOP);
    // 0.35 s keeps just short of the 0.4 s stop and the following 0.1 s goes just past it, which
    // pins the delay from both sides.
    Seconds(0.35f);
    EXPECT_EQ(blue->movementState, MS::STOP);
    Seconds(0.1f);
    EXPECT_EQ(blue->movementState, MS::ROTATE);
}

TEST_F(MiniTankTest, ATapLeavesFourShellsAnEmptyGunDrivesAtOnceAndShellsReloadOneASecond) {
    Play();
    MTank* blue = Tank(PLAYER::BLUE);
    ASSERT_NE(blue, nullptr);

    // Releasing within the 0.3 s after a shot stops the tank without driving.
    Key(kBlue, true);
    Frames(1);
    Key(kBlue, false);
    Frames(1);
    EXPECT_EQ(blue->loadedBulletCount, 4);
    EXPECT_EQ(blue->movementState, MS::STOP);
    // Longer than the 0.4 s stop, so the tank must be turning again.
    Seconds(0.5f);
    EXPECT_EQ(blue->movementState, MS::ROTATE);

    // The gun is emptied by hand. Its timer is zeroed too, or reload time already gathered since
    // the first shot would bring the next shell early.
    blue->loadedBulletCount = 0;
    blue->loadBulletTimer = 0;
    Key(kBlue, true);
    Frames(1);
    // With nothing to fire, the press skips FIRE and its 0.3 s wait.
    EXPECT_EQ(blue->movementState, MS::MOVE);
    EXPECT_EQ(Flying<MBullet>(), 0);
    Key(kBlue, false);
    Frames(1);

    // Just over one second gives exactly one shell. Five more seconds would make six, so the last
    // check also proves the limit of five.
    Seconds(1.02f);
    EXPECT_EQ(blue->loadedBulletCount, 1);
    Seconds(5);
    EXPECT_EQ(blue->loadedBulletCount, 5);
}

TEST_F(MiniTankTest, AShellKillScoresForTheShooterAndTheVictimsSeatComesBackThreeSecondsLater) {
    Play();
    MTank* blue = Tank(PLAYER::BLUE);
    MTank* red = Tank(PLAYER::RED);
    ASSERT_TRUE(blue && red);
    // Low enough for a single shell to kill; a fresh tank has 100.
    red->currHealth = 10;
    Place(red, {1.5f, 0}, 90);
    Place(blue, {-1.5f, 0}, 0);
    Key(kBlue, true);
    Frames(1);
    Key(kBlue, false);
    // Steps frame by frame and stops on the frame of the kill, so the respawn times below count
    // from that moment. The limit of 60 frames keeps a miss from looping forever.
    for (int i = 0; i < 60 && red->state != OneButtonTank::State::DIED; ++i) Frames(1);

    EXPECT_EQ(red->state, OneButtonTank::State::DIED);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::BLUE), 1);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::RED), 0);
    EXPECT_EQ(game->SeatOf(PLAYER::BLUE).scoreText->text, "1");
    EXPECT_EQ(Flying<MBullet>(), 0);
    EXPECT_EQ(audio().CountPlayed("explosion"), 2);  // the hit and the tank
    EXPECT_TRUE(scene().MainCamera()->GetComponent<CameraShake>());
    EXPECT_EQ(game->diedPlayers.size(), 1u);
    // The seat reads empty at once, although the wreck is still in the scene.
    EXPECT_EQ(Tank(PLAYER::RED), nullptr);

    // A handle is needed because the wreck is destroyed later in this test: the handle then reads
    // empty, while the raw pointer would dangle.
    Handle<Object> wreck = &red->object();
    // Still empty at 2.9 s and filled at 3.05 s, which brackets the three-second respawn.
    Seconds(2.9f);
    EXPECT_EQ(Tank(PLAYER::RED), nullptr);
    Seconds(0.15f);
    MTank* again = Tank(PLAYER::RED);
    ASSERT_NE(again, nullptr);
    // The seat gets a new tank at its start point, not the old one revived.
    EXPECT_NE(&again->object(), wreck.Get());
    EXPECT_EQ(again->state, OneButtonTank::State::PLAYING);
    EXPECT_EQ(again->currHealth, 100);
    EXPECT_LT(Vec2::Distance(again->object().Position(), game->TankSeat(PLAYER::RED).playerPoint->Position()), 0.05f);
    // The wreck no longer blocks, and is cleared away ten seconds after the blast.
    ASSERT_TRUE(wreck);
    // Passing true includes inactive children, so no collider of the wreck is missed.
    for (Collider* c : wreck->GetComponentsInChildren<Collider>(true)) EXPECT_TRUE(c->IsTrigger());
    // 2.9 + 0.15 + 6.85 makes 9.9 s since the kill, so the wreck is still there; the next 0.1 s
    // reaches ten.
    Seconds(6.85f);
    EXPECT_TRUE(wreck);
    Seconds(0.1f);
    EXPECT_FALSE(wreck);
}

// The shell remembers the seat that fired it: the kill scores even though
// the shooter's tank is gone by the time it lands.
TEST_F(MiniTankTest, AShellLandingAfterItsShooterIsGoneStillScoresForTheSeat) {
    Play();
    MTank* blue = Tank(PLAYER::BLUE);
    MTank* red = Tank(PLAYER::RED);
    ASSERT_TRUE(blue && red);
    // One shell must be enough, as the shooter won't be around to fire another.
    red->currHealth = 10;
    // Six units apart, twice the distance of the plain kill test, so the shell is still on its way
    // when the blue tank goes.
    Place(red, {3, 0}, 90);
    Place(blue, {-3, 0}, 0);
    Key(kBlue, true);
    Frames(1);
    Key(kBlue, false);
    // This full-health hit is credited to red, which is where red's one point at the end comes
    // from.
    blue->TakeDamage(100, red->AsShooter());
    // Destroyed explicitly, since a dead tank would otherwise stay in the scene as a wreck.
    blue->object().Destroy();
    Frames(1);
    ASSERT_EQ(Tank(PLAYER::BLUE), nullptr);
    for (int i = 0; i < 60 && red->state != OneButtonTank::State::DIED; ++i) Frames(1);
    EXPECT_EQ(red->state, OneButtonTank::State::DIED);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::BLUE), 1);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::RED), 1);
}

// The bots' timings, drawn as each bot tank starts to play, by the match's difficulty.
TEST_F(MiniTankTest, BotTimingsFollowTheDifficulty) {
    using L = GameMaster::DIFFICULTY_LEVEL;
    // Expected values for one level. Equal burst limits mean a fixed burst; only HARD varies,
    // between 3 and 4.
    struct Case {
        L level;
        float rayTime;
        int burstMin, burstMax;
        float delayMin, delayMax;
    } cases[] = {{L::EASY, 0.5f, 1, 1, 0.4f, 0.6f}, {L::MEDIUM, 0.3f, 2, 2, 0.3f, 0.5f}, {L::HARD, 0.2f, 3, 4, 0.3f, 0.5f}};
    Play();
    for (const Case& c : cases) {
        // The timings are drawn at random, so each level gets twenty tanks to make a value outside
        // its range likely to show.
        for (int i = 0; i < 20; ++i) {
            auto* bot = scene().Instantiate(game->TankSeat(PLAYER::RED).playerPrefab, Game())->GetComponent<MTank>();
            // Both fields must be set before Play, which draws the timings from them.
            bot->isBOT = true;
            bot->botLevel = c.level;
            bot->Play();
            EXPECT_FLOAT_EQ(bot->shootRayTime_AI, c.rayTime) << DifficultyText(c.level);
            EXPECT_GE(bot->totalFirePerRequest_AI, c.burstMin);
            EXPECT_LE(bot->totalFirePerRequest_AI, c.burstMax);
            EXPECT_GE(bot->delayBetweenFire_AI, c.delayMin);
            EXPECT_LE(bot->delayBetweenFire_AI, c.delayMax);
            // The turning time has the same range of 2 to 4 for all three levels.
            EXPECT_GE(bot->rotateTime_AI, 2);
            EXPECT_LE(bot->rotateTime_AI, 4);
            bot->object().Destroy();
        }
    }
}

TEST_F(MiniTankTest, AKillJustBeforeTheEndScoresButNoTankComesBack) {
    Play();
    MTank* blue = Tank(PLAYER::BLUE);
    MTank* red = Tank(PLAYER::RED);
    ASSERT_TRUE(blue && red);
    // The kill falls within the last half second, while the respawn would be due three seconds
    // later, after the round has ended.
    game->roundTimer = 0.5f;
    red->currHealth = 10;
    Place(red, {1.5f, 0}, 90);
    Place(blue, {-1.5f, 0}, 0);
    Key(kBlue, true);
    Frames(1);
    Key(kBlue, false);
    Seconds(0.35f);
    ASSERT_EQ(red->state, OneButtonTank::State::DIED);
    // Longer than the three-second respawn, so a tank that was still going to return would be here
    // by now.
    Seconds(4);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(Tank(PLAYER::RED), nullptr);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::BLUE), 1);
    // The late kill must not make the round report its end twice.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(CountLog("GameMaster => HandleEndRoundEvent => BLUE = 1"), 1);
}

TEST_F(MiniTankTest, AMissilePickupGivesTwoMissilesThatHomeOntoARivalAndPassTeamMates) {
    // Blue and yellow form one team against red and green.
    Play(Mode::TWO_VS_TWO);
    MTank* blue = Tank(PLAYER::BLUE);
    MTank* yellow = Tank(PLAYER::YELLOW);
    MTank* red = Tank(PLAYER::RED);
    ASSERT_TRUE(blue && yellow && red);
    // GREEN sits this one out, so RED is the only rival a missile can find.
    Tank(PLAYER::GREEN)->state = OneButtonTank::State::READY;

    // Drive over a missile pickup lying ahead; it pulses while it waits.
    Handle<Object> pickup = scene().Instantiate(game->pickupItemPrefabs[2], Game(), {-4.8f, 0}, 0);
    // The pulse shows as a scale above the resting size of 1.
    Frames(20);
    EXPECT_GT(pickup->LocalScale().x, 1.05f);
    Place(blue, {-6, 0}, 0);
    // The hold first fires and waits 0.3 s, which leaves about 0.9 s to drive the 1.2 units from x
    // -6 to the pickup at -4.8.
    Key(kBlue, true);
    Seconds(1.2f);
    Key(kBlue, false);
    Frames(1);
    EXPECT_FALSE(pickup);
    EXPECT_EQ(blue->missleCount, 2);
    EXPECT_TRUE(blue->misslePoint1->ActiveSelf());
    EXPECT_TRUE(blue->misslePoint2->ActiveSelf());
    EXPECT_EQ(audio().CountPlayed("collect_item"), 1);
    // Another pickup tops up to two, not three.
    blue->missleCount = 1;
    // Calls the handler directly, so no second pickup has to be driven over.
    blue->HandlePickupItemEvent(MiniTankGame::PickupItemType::MISSLE);
    EXPECT_EQ(blue->missleCount, 2);

    // The rival is off to the side; the team-mate stands right in the missile's way.
    Seconds(0.5f);
    Place(blue, {-5, 0}, 0);
    Place(yellow, {-2.5f, 0}, 0);
    Place(red, {0.5f, 3}, 0);
    // Taken just before the press, since shells reload over time; a missile shot must leave this
    // number alone.
    int shells = blue->loadedBulletCount;
    Key(kBlue, true);
    Frames(1);
    Key(kBlue, false);
    EXPECT_EQ(blue->missleCount, 1);
    // The mounts empty in order: the first missile hides point 1, the second hides point 2.
    EXPECT_FALSE(blue->misslePoint1->ActiveSelf());
    EXPECT_EQ(blue->loadedBulletCount, shells);
    EXPECT_EQ(audio().CountPlayed("rocket_launching"), 1);
    // Gives the missile a few frames to choose its target before that is checked.
    Frames(3);
    auto missiles = Game()->GetComponentsInChildren<Missle>();
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_EQ(missiles[0]->selectedTarget.Get(), red);
    Seconds(3);
    // One missile takes 40, so red goes from 100 to 60 and, after the second, to 20.
    EXPECT_EQ(red->currHealth, 60);
    EXPECT_EQ(yellow->currHealth, 100);
    EXPECT_EQ(Flying<Missle>(), 0);

    // The second leaves from the other mount; shells come back after it.
    Place(blue, {-5, 0}, 0);
    // Red now stands on the other side, so this missile has to turn the opposite way.
    Place(red, {0.5f, -3}, 0);
    Key(kBlue, true);
    Frames(1);
    Key(kBlue, false);
    EXPECT_EQ(blue->missleCount, 0);
    EXPECT_FALSE(blue->misslePoint2->ActiveSelf());
    Seconds(3);
    EXPECT_EQ(red->currHealth, 20);
    Seconds(0.5f);
    Key(kBlue, true);
    Frames(1);
    Key(kBlue, false);
    // With the missiles used up, the same press draws on the shells again.
    EXPECT_EQ(blue->loadedBulletCount, shells - 1);
}

TEST_F(MiniTankTest, ATeamMatesShellVanishesWithoutDamageOrEffect) {
    Play(Mode::TWO_VS_TWO);
    MTank* blue = Tank(PLAYER::BLUE);
    MTank* yellow = Tank(PLAYER::YELLOW);
    ASSERT_TRUE(blue && yellow);
    // Same poses as in the kill test, where the shell reaches the target, so yellow's full health
    // can't be due to a miss.
    Place(yellow, {1.5f, 0}, 90);
    Place(blue, {-1.5f, 0}, 0);
    Key(kBlue, true);
    Frames(1);
    Key(kBlue, false);
    Seconds(0.5f);
    EXPECT_EQ(yellow->currHealth, 100);
    EXPECT_EQ(Flying<MBullet>(), 0);
    EXPECT_EQ(audio().CountPlayed("explosion"), 0);
}

TEST_F(MiniTankTest, PickupsHealShrinkForFiveSecondsAndNeverShrinkTwice) {
    Play();
    MTank* blue = Tank(PLAYER::BLUE);
    ASSERT_NE(blue, nullptr);
    blue->currHealth = 30;
    blue->HandlePickupItemEvent(MiniTankGame::PickupItemType::HEALTH);
    // Health fills up to 100 whatever was left, and blue's gauge has to follow.
    EXPECT_EQ(blue->currHealth, 100);
    EXPECT_FLOAT_EQ(game->gauges[0].healthUI->healthBar->fillAmount, 1);

    blue->HandlePickupItemEvent(MiniTankGame::PickupItemType::SCALE_DOWN);
    EXPECT_FLOAT_EQ(blue->object().LocalScale().x, 0.5f);
    Seconds(2);
    // Taken two seconds into the first shrink. It must neither halve the tank again to 0.25 nor
    // restart the clock: 2 + 3.1 = 5.1 s after the first pickup the size is back to 1.
    blue->HandlePickupItemEvent(MiniTankGame::PickupItemType::SCALE_DOWN);
    Seconds(3.1f);
    EXPECT_FLOAT_EQ(blue->object().LocalScale().x, 1);
    // Runs on to 8.1 s, beyond the 7 s at which a timer from the second pickup would end, to show
    // that the tank isn't enlarged again.
    Seconds(3);
    EXPECT_FLOAT_EQ(blue->object().LocalScale().x, 1);
}

TEST_F(MiniTankTest, PickupsDropEveryFiveToNineSecondsInsideTheSpawnAreas) {
    Play();
    std::vector<double> times;
    // Number of pickups on the previous frame; a higher number now marks a drop.
    size_t seen = 0;
    while (game->gameState == GS::PLAYING) {
        Frames(1);
        auto pickups = Game()->GetComponentsInChildren<PickupItem>();
        if (pickups.size() > seen) {
            times.push_back(scene().clock().time);
            // Takes the last one listed as the newest.
            Vec2 at = pickups.back()->object().Position();
            bool inside = false;
            for (auto& area : game->map->GetSprawnPoints()) {
                Vec2 d = at - area.point->Position();
                // The area is a square whose half side is radius, so each axis is tested on its
                // own. The 1e-4 absorbs rounding.
                inside |= std::abs(d.x) <= area.radius + 1e-4f && std::abs(d.y) <= area.radius + 1e-4f;
            }
            EXPECT_TRUE(inside) << at.x << "," << at.y;
        }
        // Updated on every frame, so after a pickup disappears the next drop still counts as a
        // rise.
        seen = pickups.size();
    }
    // Even with the longest gaps, six drops take 6 x 9 = 54 s, which fits into the 60 s round.
    ASSERT_GE(times.size(), 6u);
    for (size_t i = 1; i < times.size(); ++i) {
        // Drops are noticed only on frame ends, hence the 0.05 s of slack on both limits.
        EXPECT_GE(times[i] - times[i - 1], 5 - 0.05);
        EXPECT_LE(times[i] - times[i - 1], 9 + 0.05);
    }
}

TEST_F(MiniTankTest, TheRoundEndsOnceWithItsSortedScoresSoundsAndOneVibration) {
    // Set to another side beforehand, so finding RIGHT below proves that the game moved the panel.
    ui->pauseControlPanelTrans->GetComponent<PauseControlPanel>()->position = PauseControlPanel::POSITION::TOP;
    Play();
    EXPECT_TRUE(Shown(UIMaster::PANEL::PAUSE_CONTROL));
    EXPECT_EQ(PausePosition(), PauseControlPanel::POSITION::RIGHT);
    EXPECT_EQ(audio().music, "music");
    EXPECT_FLOAT_EQ(game->audioManager->musicVolume, 0.4f);
    EXPECT_EQ(audio().CountPlayed("go"), 1);
    EXPECT_EQ(game->bottomTimerText->text, "60");
    // Written straight into the list, to give the final sorting one clear leader.
    game->playerScoreList[PLAYER::RED] = 2;
    Seconds(30);
    EXPECT_EQ(game->topTimerText->text, "30");
    // 30 + 31 s goes past the 60 s round, so the end has been handled once this returns.
    Seconds(31);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(game->bottomTimerText->text, "0");
    EXPECT_FALSE(Shown(UIMaster::PANEL::PAUSE_CONTROL));
    EXPECT_EQ(device().vibrations, std::vector<int>{-1});
    EXPECT_EQ(audio().CountPlayed("victory"), 1);
    EXPECT_EQ(reports, 1);
    // Red leads with 2. The other three tie at 0 and are expected in the order blue, yellow,
    // green; seats without a tank are listed too.
    EXPECT_EQ(game->GetSortedPlayerScoreList(),
              (PlayerScoreList{{PLAYER::RED, 2}, {PLAYER::BLUE, 0}, {PLAYER::YELLOW, 0}, {PLAYER::GREEN, 0}}));
    for (auto& h : game->livePlayers) EXPECT_EQ(ComponentOf<MTank>(h)->state, OneButtonTank::State::READY);
    // The music isn't checked at the whistle but two seconds later, when it must have stopped.
    Seconds(2);
    EXPECT_EQ(audio().music, "");
}
