/*
 * Plays the tank game through its real input, physics and game master, and checks ricochets,
 * reloading, bot settings and how a round ends. Open goes as far as the arena choice, while Play
 * also picks an arena and skips the countdown. Shooting tests then set tanks down at exact spots,
 * tap the fire key and step frames until the bullet is spent. Sounds played are counted, which
 * gives a second witness for shots and wall hits.
 */
#include <gtest/gtest.h>

#include "TankFixture.h"
#include "games/bouncytank/BouncyTankTemplate.h"
#include "games/bouncytank/BTank.h"
#include "games/bouncytank/BTankBullet.h"
#include "games/bouncytank/BTankBulletUI.h"
#include "games/bouncytank/BouncyTankGameMaster.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/core/Scene.h"

using namespace cp;
using GS = TankArenaMaster::GameState;
using MS = OneButtonTank::MovementState;
using Mode = GameMaster::PLAYER_MODE;

namespace {
constexpr int kBlue = 0;
constexpr int kCorridors = 2;
}  // namespace

class BouncyTankTest : public TankFixture {
protected:
    BouncyTankTest() : TankFixture(GAME_NAME::BOUNCY_TANK, BuildBouncyTankTemplate) {}

    BouncyTankGameMaster* game = nullptr;

    void Open(Mode mode = Mode::TWO_PLAYER) {
        Seats(mode, 0);
        StartGame();
        game = Master<BouncyTankGameMaster>();
        ASSERT_NE(game, nullptr);
        // Half a second lets the arena choice settle before a test taps one of its buttons.
        Seconds(0.5f);
    }
    void Play(Mode mode = Mode::TWO_PLAYER) {
        Open(mode);
        Tap(game->mapButtons[2].Get());
        SkipToPlay();
        Frames(2);
    }
    BTank* Tank(PLAYER p) const { return TankOf<BTank>(p); }
    std::vector<BTankBullet*> Bullets() const {
        std::vector<BTankBullet*> out;
        for (auto* b : Game()->GetComponentsInChildren<BTankBullet>()) out.push_back(b);
        return out;
    }
    // Fires one bullet from `at`, facing `degrees`, and follows it until it is spent.
    BTankBullet* Shoot(BTank* tank, Vec2 at, float degrees) {
        // The key is held for one frame, enough for a single shot. The first bullet found is
        // returned, so no other should be in flight; null means that the gun did not fire.
        Place(tank, at, degrees);
        Key(kBlue, true);
        Frames(1);
        Key(kBlue, false);
        auto flying = Bullets();
        return flying.empty() ? nullptr : flying[0];
    }
    void UntilSpent(BTankBullet* b) {
        // The cap of 300 frames keeps a bullet that is never spent from hanging the test; callers
        // check the outcome themselves.
        for (int i = 0; i < 300 && b->InFlight(); ++i) Frames(1);
    }
};

// Up and to the right the bullet meets the corridor wall, rebounds down, and
// its second contact is RED, standing where the rebound goes and nowhere near
// the straight line.
TEST_F(BouncyTankTest, ABulletRicochetsOffAWallOnceAndKillsOnTheRebound) {
    Play();
    BTank* blue = Tank(PLAYER::BLUE);
    BTank* red = Tank(PLAYER::RED);
    ASSERT_TRUE(blue && red);
    // A straight 45 degree path from (-3, 0) would be at y 2.25 by x -0.75. RED stands at y -0.05
    // there, so only a path mirrored by the wall about halfway can reach it.
    Place(red, {-0.75f, -0.05f}, 0);
    BTankBullet* bullet = Shoot(blue, {-3, 0}, 45);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(blue->loadedBulletCount, 0);
    EXPECT_EQ(audio().CountPlayed("fire"), 1);
    UntilSpent(bullet);
    // One wall sound shows that the second contact was the tank and not another wall.
    EXPECT_EQ(audio().CountPlayed("pong"), 1);
    EXPECT_EQ(red->state, OneButtonTank::State::DIED);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::BLUE), 1);
    EXPECT_EQ(game->SeatOf(PLAYER::BLUE).scoreText->text, "1");
    EXPECT_EQ(audio().CountPlayed("explosion"), 1);
}

TEST_F(BouncyTankTest, TheSecondWallContactSpendsTheBullet) {
    Play();
    BTank* blue = Tank(PLAYER::BLUE);
    ASSERT_NE(blue, nullptr);
    BTankBullet* bullet = Shoot(blue, {-3, 0}, 45);
    ASSERT_NE(bullet, nullptr);
    UntilSpent(bullet);
    EXPECT_FALSE(bullet->InFlight());
    // The second wall contact is counted too, although the bullet ends there instead of
    // rebounding.
    EXPECT_EQ(bullet->bounceCount, 2);
    EXPECT_EQ(audio().CountPlayed("pong"), 2);
    // Back from the pool, it starts its bounces afresh.
    Seconds(1.1f);
    BTankBullet* again = Shoot(blue, {-3, 0}, 45);
    // The same pointer proves that the bullet was reused, which is why a count left over from its
    // last flight would matter.
    EXPECT_EQ(again, bullet);
    EXPECT_EQ(again->bounceCount, 0);
}

// Straight up into the corridor wall: the rebound comes back at the shooter,
// which the bullet does not harm.
TEST_F(BouncyTankTest, ARicochetIntoItsOwnShooterIsSpentHarmlessly) {
    Play();
    BTank* blue = Tank(PLAYER::BLUE);
    ASSERT_NE(blue, nullptr);
    BTankBullet* bullet = Shoot(blue, {-3, 0}, 90);
    ASSERT_NE(bullet, nullptr);
    UntilSpent(bullet);
    // Meeting the shooter ends the flight but is no bounce, so the count stays at 1.
    EXPECT_EQ(bullet->bounceCount, 1);
    EXPECT_EQ(blue->state, OneButtonTank::State::PLAYING);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::BLUE), 0);
}

TEST_F(BouncyTankTest, OneBulletReloadsInASecondAndAnEmptyGunDrivesAtOnce) {
    Play();
    BTank* blue = Tank(PLAYER::BLUE);
    ASSERT_NE(blue, nullptr);
    BTankBulletUI* bar = game->bulletUIs[0].Get();
    EXPECT_FLOAT_EQ(bar->loadingIndicator->fillAmount, 1);
    // The shot empties the gun, and the bar then refills in step with the reload: near 0 after a
    // frame, about half after 0.5 s, full after a little over 1 s.
    Shoot(blue, {-3, 0}, 0);
    Frames(1);
    EXPECT_LT(bar->loadingIndicator->fillAmount, 0.05f);
    Seconds(0.5f);
    EXPECT_NEAR(bar->loadingIndicator->fillAmount, 0.5f, 0.05f);
    // With nothing loaded the same key drives the tank at once, and the fire count stays at 1.
    Key(kBlue, true);
    Frames(1);
    EXPECT_EQ(blue->movementState, MS::MOVE);
    EXPECT_EQ(audio().CountPlayed("fire"), 1);
    Key(kBlue, false);
    Seconds(0.55f);
    EXPECT_EQ(blue->loadedBulletCount, 1);
    EXPECT_FLOAT_EQ(bar->loadingIndicator->fillAmount, 1);
}

TEST_F(BouncyTankTest, ForcedEndsCountOnlyWhilePlayingAndTheRoundReportsOnce) {
    Open();
    // A forced end is ignored in MENU and PREPARE. If either were accepted, the state checks here
    // would fail before play began.
    gm->ForceEndRound();  // during the arena choice
    Frames(2);
    EXPECT_EQ(game->gameState, GS::MENU);
    Tap(game->mapButtons[0].Get());
    Seconds(0.5f);
    ASSERT_EQ(game->gameState, GS::PREPARE);
    gm->ForceEndRound();  // during the countdown
    Frames(2);
    EXPECT_EQ(game->gameState, GS::PREPARE);
    SkipToPlay();
    Seconds(5);
    EXPECT_EQ(reports, 0);

    gm->ForceEndRound();
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    gm->ForceEndRound();
    // Well over a minute passes so that a late timer, or the second forced end, would have time to
    // produce another report.
    Seconds(70);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(repeatedReports, 0);
    EXPECT_EQ(static_cast<RecordingDeviceServices&>(engine.device()).vibrations, std::vector<int>{-1});
    // Each end plays the victory clip twice: once for the sub-round, once for the round.
    EXPECT_EQ(audio().CountPlayed("victory"), 2);
    for (auto& h : game->livePlayers) EXPECT_EQ(ComponentOf<BTank>(h)->state, OneButtonTank::State::READY);
}

TEST_F(BouncyTankTest, BotsLookOutMoreOftenTheHarderTheMatch) {
    using L = GameMaster::DIFFICULTY_LEVEL;
    const std::pair<L, float> cases[] = {{L::EASY, 0.5f}, {L::MEDIUM, 0.3f}, {L::HARD, 0.2f}};
    Play();
    for (auto [level, rayTime] : cases) {
        auto* bot = scene().Instantiate(game->TankSeat(PLAYER::RED).playerPrefab, Game())->GetComponent<BTank>();
        // Both fields are set before Play, which chooses the look-out interval and driving time
        // from them.
        bot->isBOT = true;
        bot->botLevel = level;
        bot->Play();
        EXPECT_FLOAT_EQ(bot->shootRayTime_AI, rayTime) << DifficultyText(level);
        EXPECT_GE(bot->movingTime_AI, 2);
        EXPECT_LE(bot->movingTime_AI, 4);
        bot->object().Destroy();
    }
}

TEST_F(BouncyTankTest, AGoneGameNoLongerHearsTheForcedEnd) {
    Play();
    gm->EndGames();
    // The game needs frames to go away; after that the forced end must find no listener left from
    // it.
    Frames(2);
    EXPECT_EQ(BouncyTankGameMaster::Instance, nullptr);
    gm->ForceEndRound();
    EXPECT_EQ(reports, 0);
}
