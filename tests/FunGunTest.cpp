#include <gtest/gtest.h>

#include <cmath>

#include "SideFightFixture.h"
#include "games/fungun/BulletFunGun.h"
#include "games/fungun/BulletUI.h"
#include "games/fungun/FunGunGameMaster.h"
#include "games/fungun/FunGunTemplate.h"
#include "games/fungun/Snipper.h"
#include "platform/physics/Rigidbody.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = PartyGameMaster::GameState;

class FunGunTest : public SideFightFixture {
protected:
    FunGunTest() : SideFightFixture(GAME_NAME::FUN_GUN, BuildFunGunTemplate) {}

    FunGunGameMaster* Game() const { return FunGunGameMaster::Instance; }
    Snipper* Gunman(P p) const { return Fighter<Snipper>(p); }
    int BulletsInFlight() const {
        int n = 0;
        for (auto* b : Game()->object().GetComponentsInChildren<BulletFunGun>()) n += b->parentSnipper ? 1 : 0;
        return n;
    }
    // The arm held still, pointing along `degrees` as the world sees it (under a turned-over look too).
    static void Aim(Snipper* s, float degrees) {
        s->weaponRPM = 0;
        s->gunArmTrans->SetLocalRotation(degrees * s->lookTrans->LocalScale().y);
    }
};

// The guide card comes first; its button or its 3 s timer closes it, and the round starts exactly once.
TEST_F(FunGunTest, GuideClosesByItsButtonOrItsTimerAndTheRoundStartsOnce) {
    for (bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "closed by the button" : "closed by the timer");
        Fresh();
        Seats(PM::FOUR_PLAYER, 0);
        int goBefore = Played("go");
        Create();
        FunGunGameMaster* game = Game();
        ASSERT_NE(game, nullptr);
        Seconds(0.7f);
        EXPECT_TRUE(game->guidePanelTrans->ActiveSelf());
        EXPECT_EQ(game->gameState, GS::MENU);
        EXPECT_TRUE(game->livePlayers.empty());
        if (tap) {
            Tap(game->closeGuidePanelButton.Get());
            EXPECT_FALSE(game->guidePanelTrans->ActiveSelf());
            EXPECT_EQ(game->gameState, GS::PREPARE);
        } else {
            Seconds(2.3f);
            EXPECT_TRUE(game->guidePanelTrans->ActiveSelf()) << "still up just before its 3 s";
            Seconds(0.2f);
            EXPECT_FALSE(game->guidePanelTrans->ActiveSelf());
        }
        Seconds(6);
        EXPECT_EQ(game->gameState, GS::PLAYING);
        EXPECT_EQ(game->livePlayers.size(), 4u) << "one gunman a seat: the game played once";
        EXPECT_EQ(Played("go") - goBefore, 1);
    }
}

TEST_F(FunGunTest, AWholeRoundThroughTheDriverReportsOnceWithEverySeat) {
    Seats(PM::ONE_PLAYER, 3, DL::MEDIUM);
    int reports = 0;
    gm->onRoundReported.Add(listener, [&](const PlayerScoreList& scores, const GameMaster::ReportingGame&) {
        ++reports;
        EXPECT_EQ(scores.size(), 4u);
    });
    PlayThroughDriver();
    Seconds(1.3f);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->object().name, "FUN_GUN_0");
    master = Game();
    SkipToPlay();
    EXPECT_TRUE(PauseButtonAtRight());
    const char* names[] = {"Blue Snipper", "Red Snipper", "Yellow Snipper", "Green Snipper"};
    for (P p : kAllPlayers) {
        Snipper* s = Gunman(p);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->object().name, names[size_t(p)]);
        EXPECT_EQ(s->isBOT, p != P::BLUE);
        EXPECT_EQ(s->controlButton->object().ActiveSelf(), p == P::BLUE) << "only a person's button shows";
        // A flash match draws its bots' level, EASY or now and then MEDIUM, never HARD.
        EXPECT_EQ(s->maxHealth <= 50, p != P::BLUE);
    }
    Seconds(62);
    EXPECT_EQ(Game()->gameState, GS::END_ROUND);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Rounds(), 1);
    EXPECT_EQ(Played("victory"), 1);
}

// A press empties the magazine in a burst of the rounds loaded at the press, one every 0.1 s; the release hops.
TEST_F(FunGunTest, PressFiresTheLoadedRoundsAndReleaseHops) {
    PlayWith(PM::TWO_PLAYER, 0);
    Snipper* blue = Gunman(P::BLUE);
    ASSERT_NE(blue, nullptr);
    Place(blue, {-2, -3.2f});
    Frames(30);
    ASSERT_TRUE(blue->IsStandOnGround());
    blue->loadedBullet = 4;
    blue->loadBulletTimer = 0.85f;  // one more loads during the burst
    int shots = Played("ak47");
    Key(P::BLUE, true);
    Frames(1);
    EXPECT_EQ(blue->shootState, Snipper::ShootState::SHOOTING);
    EXPECT_FALSE(blue->aimHelperTrans->ActiveSelf()) << "no aiming line during a burst";
    Seconds(0.6f);
    EXPECT_EQ(Played("ak47") - shots, 4) << "exactly the rounds loaded at the press";
    EXPECT_EQ(blue->shootState, Snipper::ShootState::AIMING);
    EXPECT_EQ(blue->loadedBullet, 1) << "the round that loaded meanwhile stays";
    EXPECT_TRUE(blue->aimHelperTrans->ActiveSelf());
    float y = blue->object().Position().y;
    EXPECT_NEAR(blue->rb->Velocity().y, 0, 0.05f) << "holding does not hop";

    Key(P::BLUE, false);
    Frames(2);
    EXPECT_GT(blue->rb->Velocity().y, 3) << "the release hops";
    EXPECT_LT(blue->rb->Velocity().x, -1) << "first hop to its own left";
    Seconds(0.3f);
    EXPECT_GT(blue->object().Position().y, y + 0.5f);
    EXPECT_EQ(Played("jump"), 1);
    // In the air a release does nothing more.
    Key(P::BLUE, true);
    Key(P::BLUE, false);
    Frames(2);
    EXPECT_EQ(Played("jump"), 1);

    // An empty magazine fires nothing.
    Seconds(1.5f);
    blue->loadedBullet = 0;
    shots = Played("ak47");
    Key(P::BLUE, true);
    Frames(3);
    Key(P::BLUE, false);
    EXPECT_EQ(Played("ak47"), shots);
    EXPECT_EQ(blue->shootState, Snipper::ShootState::AIMING);
}

TEST_F(FunGunTest, RoundsLoadOneASecondUpToFiveAndHealthComesBackAHundredAndTwentiethASecond) {
    PlayWith(PM::TWO_PLAYER, 1, DL::EASY);
    Snipper* bot = Gunman(P::YELLOW);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->maxHealth, 30);
    bot->aiShootingTime = 1000;
    bot->shootRaycastTime = 1000;
    bot->loadedBullet = 0;
    bot->loadBulletTimer = 0;
    bot->currHealth = 10;
    bot->rehealthTimer = 0;
    Seconds(3.1f);
    EXPECT_EQ(bot->loadedBullet, 3);
    EXPECT_NEAR(bot->currHealth, 10 + 3 * 30.0f / 120, 1e-3);
    Seconds(4);
    EXPECT_EQ(bot->loadedBullet, 5);
}

// A bot never fires with two rounds or fewer, whatever its timer or its look-out says.
TEST_F(FunGunTest, BotsHoldFireWithTwoRoundsOrFewer) {
    PlayWith(PM::TWO_PLAYER, 1, DL::HARD);
    Snipper* bot = Gunman(P::YELLOW);
    ASSERT_NE(bot, nullptr);
    bot->loadBulletTime = 1000;
    bot->aiShootingTime = 1000;
    for (int loaded : {2, 3}) {
        bot->loadedBullet = loaded;
        bot->isTargeted = true;
        int before = Played("ak47");
        Seconds(0.5f);
        EXPECT_EQ(Played("ak47") - before, loaded > 2 ? loaded : 0) << loaded << " loaded";
    }
}

TEST_F(FunGunTest, BotLevelsSetHealthAndHowOftenTheyLook) {
    struct Case {
        DL level;
        float health, look;
        float shootMin, shootMax;
    };
    for (const Case& c : {Case{DL::EASY, 30, 0.3f, 5, 6}, Case{DL::MEDIUM, 50, 0.2f, 4, 5}, Case{DL::HARD, 100, 0.05f, 3, 3}}) {
        Fresh();
        PlayWith(PM::ONE_PLAYER, 3, c.level);
        for (P p : {P::RED, P::YELLOW, P::GREEN}) {
            Snipper* s = Gunman(p);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->maxHealth, c.health);
            EXPECT_EQ(s->shootRaycastTime, c.look);
            EXPECT_GE(s->aiShootingTime, c.shootMin);
            EXPECT_LE(s->aiShootingTime, c.shootMax);
            EXPECT_TRUE(s->aimHelperTrans->ActiveSelf()) << "a bot's line is shown again once it is made";
        }
        EXPECT_EQ(Gunman(P::BLUE)->maxHealth, 100) << "a person always has 100";
    }
}

// Ten rounds kill a gunman of 100; the killer's seat scores 1, the body falls its seat's way, and the
// seat is back 3 s later.
TEST_F(FunGunTest, AKillScoresForTheKillerAndTheSeatReturnsThreeSecondsLater) {
    PlayWith(PM::TWO_PLAYER, 0);
    Snipper* blue = Gunman(P::BLUE);
    Snipper* red = Gunman(P::RED);
    ASSERT_TRUE(blue && red);
    for (int i = 0; i < 9; ++i) red->TakeDamage(10, P::BLUE);
    EXPECT_NEAR(red->currHealth, 10, 1e-4);
    EXPECT_EQ(red->GetState(), SideFighter::State::PLAYING);
    Handle<Snipper> gone(red);
    red->TakeDamage(10, P::BLUE);
    EXPECT_EQ(red->GetState(), SideFighter::State::DIED);
    EXPECT_EQ(Game()->playerScoreList.Get(P::BLUE), 1);
    EXPECT_EQ(Game()->playerScoreList.Get(P::RED), 0);
    EXPECT_EQ(Game()->SeatOf(P::BLUE).scoreText->text, "1");
    EXPECT_EQ(Played("die"), 1);
    EXPECT_EQ(device().vibrations, std::vector<int>{int(P::RED)}) << "the fallen seat's buzz";
    EXPECT_FALSE(red->healthUI->object().ActiveSelf());
    EXPECT_FALSE(red->controlButton->object().ActiveSelf());
    Frames(5);
    EXPECT_FALSE(gone) << "the gunman is gone 0.05 s later";
    EXPECT_EQ(Gunman(P::RED), nullptr);
    Object* dead = scene().Find("Dead Snipper");
    ASSERT_NE(dead, nullptr);
    Seconds(2.8f);
    EXPECT_EQ(Gunman(P::RED), nullptr);
    Seconds(0.3f);
    Snipper* back = Gunman(P::RED);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetState(), SideFighter::State::PLAYING);
    EXPECT_EQ(back->currHealth, 100);
    EXPECT_TRUE(back->controlButton->object().ActiveSelf());
    EXPECT_EQ(blue->GetState(), SideFighter::State::PLAYING);
}

// Ceiling gunmen (RED, YELLOW) hang under an inverted gravity: they hop towards the floor and,
// dead, fall up through their ceiling.
TEST_F(FunGunTest, CeilingGunmenHopDownAndFallUpWhenDead) {
    PlayWith(PM::FOUR_PLAYER, 0);
    for (P p : {P::RED, P::YELLOW}) {
        Snipper* s = Gunman(p);
        ASSERT_NE(s, nullptr);
        EXPECT_LT(s->rb->GravityScale(), 0);
        EXPECT_FALSE(s->isGravityDown);
        EXPECT_GT(s->object().Position().y, 2.5f) << "stands on the ceiling";
        EXPECT_LT(s->lookTrans->LocalScale().y, 0) << "drawn the right way up for its seat";
    }
    Snipper* red = Gunman(P::RED);
    Seconds(0.5f);
    ASSERT_TRUE(red->IsStandOnGround());
    Key(P::RED, true);
    Key(P::RED, false);
    Frames(2);
    EXPECT_LT(red->rb->Velocity().y, -3) << "a ceiling hop pushes towards the floor";
    Seconds(1.5f);

    Snipper* yellow = Gunman(P::YELLOW);
    float y = yellow->object().Position().y;
    yellow->TakeDamage(1000, P::GREEN);
    Frames(2);
    Object* dead = scene().Find("Dead Snipper");
    ASSERT_NE(dead, nullptr);
    EXPECT_LT(dead->GetComponent<Rigidbody>()->GravityScale(), 0);
    Seconds(1.5f);
    EXPECT_GT(dead->Position().y, y + 1) << "it falls up";
    EXPECT_EQ(Game()->playerScoreList.Get(P::GREEN), 1);
}

// A bullet hurts a rival 10, never the shooter or a team-mate: BLUE on the floor
// fires straight up at YELLOW on the ceiling, a rival in four-player, its partner in two-against-two.
TEST_F(FunGunTest, BulletsHurtRivalsButNeverTheShooterOrATeamMate) {
    for (PM mode : {PM::FOUR_PLAYER, PM::TWO_VS_TWO}) {
        SCOPED_TRACE(mode == PM::FOUR_PLAYER ? "rivals" : "team-mates");
        Fresh();
        PlayWith(mode, 0);
        Snipper* blue = Gunman(P::BLUE);
        Snipper* other = Gunman(P::YELLOW);
        ASSERT_TRUE(blue && other);
        Place(blue, {-4.5f, -3.2f});
        Place(other, {-4.5f, 3.2f});
        Frames(40);
        Aim(blue, 90);
        blue->loadedBullet = 1;
        blue->loadBulletTime = 1000;
        other->currHealth = 50;
        other->rehealthTimer = -1000;
        Key(P::BLUE, true);
        Seconds(0.8f);
        Key(P::BLUE, false);
        EXPECT_EQ(blue->currHealth, 100) << "never its own bullets";
        EXPECT_EQ(other->currHealth, mode == PM::FOUR_PLAYER ? 40 : 50);
        EXPECT_EQ(BulletsInFlight(), 0) << "every bullet went back to the pool";
    }
}

// A seat killed just before the end is made again after the round, and plays; the scores had gone already.
TEST_F(FunGunTest, ASeatKilledJustBeforeTheEndComesBackAfterTheRound) {
    PlayWith(PM::TWO_PLAYER, 0);
    Seconds(58);
    Gunman(P::RED)->TakeDamage(1000, P::BLUE);
    Seconds(2.5f);
    EXPECT_EQ(Game()->gameState, GS::END_ROUND);
    EXPECT_EQ(Rounds(), 1);
    EXPECT_EQ(Gunman(P::RED), nullptr);
    Seconds(1);
    Snipper* back = Gunman(P::RED);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetState(), SideFighter::State::PLAYING);
    EXPECT_EQ(Gunman(P::BLUE)->GetState(), SideFighter::State::READY);
    Seconds(3);
    EXPECT_EQ(Rounds(), 1);
}

// Bumping a side wall turns the next hop away from it.
TEST_F(FunGunTest, ASideWallTurnsTheNextHopAway) {
    PlayWith(PM::FOUR_PLAYER, 0);
    struct Case {
        P seat;
        Vec2 at;
        const char* wall;
        float hopX;
    };
    for (const Case& c : {Case{P::BLUE, {-7.2f, -3.2f}, "Left", 1}, Case{P::GREEN, {7.2f, -3.2f}, "Right", -1},
                          Case{P::YELLOW, {-7.2f, 3.2f}, "Left", 1}, Case{P::RED, {7.2f, 3.2f}, "Right", -1}}) {
        SCOPED_TRACE(c.wall);
        Snipper* s = Gunman(c.seat);
        Place(s, c.at);
        s->rb->SetVelocity({-c.hopX * 3, 0});
        Seconds(0.6f);
        Key(c.seat, true);
        Key(c.seat, false);
        Frames(2);
        EXPECT_GT(s->rb->Velocity().x * c.hopX, 1);
        Seconds(1.5f);
    }
}

namespace {

// Makes a seat's gunmen the level a test wants, whatever the match says.
class LevelOverride : public Component {
public:
    DL level = DL::HARD;
    void Start() override {
        if (auto* s = GetComponent<Snipper>()) s->ApplyBotLevel(level);
    }
};

}  // namespace

// Over whole rounds of two HARD bots against two EASY ones, the HARD seats kill more.
TEST_F(FunGunTest, HardBotsOutscoreEasyBots) {
    auto [hardKills, easyKills] = MixedLevelKills<LevelOverride>(4, {P::BLUE, P::RED}, 68);
    RecordProperty("hard_kills", hardKills);
    RecordProperty("easy_kills", easyKills);
    EXPECT_GT(hardKills, easyKills + 4);
}
