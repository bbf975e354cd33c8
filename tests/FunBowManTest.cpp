#include <gtest/gtest.h>

#include <cmath>

#include "SideFightFixture.h"
#include "games/funbowman/Arrow.h"
#include "games/funbowman/FunBowManGameMaster.h"
#include "games/funbowman/FunBowManTemplate.h"
#include "games/funbowman/SwingArcher.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Settings.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = PartyGameMaster::GameState;
using BowArrow = FunBowMan::Arrow;
using State = SideFighter::State;

class FunBowManTest : public SideFightFixture {
protected:
    FunBowManTest() : SideFightFixture(GAME_NAME::FUN_BOWNMAN, BuildFunBowManTemplate) {}

    FunBowManGameMaster* Game() const { return FunBowManGameMaster::Instance; }
    SwingArcher* Archer(P p) const { return Fighter<SwingArcher>(p); }
    // Standing upright at `at` on its floor (or ceiling), at rest.
    static void Stand(SwingArcher* a, Vec2 at) {
        Place(a, at);
        a->rb->SetRotation(a->restRotation);
        a->rb->SetAngularVelocity(0);
    }
    size_t BloodDrops() const {
        size_t n = 0;
        for (Object* o : Game()->object().Children()) n += o->name == "Blood" ? 1 : 0;
        return n;
    }
    void ForgetGuide() { engine.settings().DeleteKey(FunBowManGameMaster::kGuideKey); }
    // Looses BLUE's arrow at `target` standing `gap` in front of it on the floor, and waits for the hit.
    Handle<BowArrow> ShootGreenFromBlue(P target = P::GREEN, float gap = 2.5f) {
        SwingArcher* blue = Archer(P::BLUE);
        SwingArcher* green = Archer(target);
        Stand(blue, {-4, -3.1f});
        // Held in front of BLUE, whichever way its gravity pulls.
        green->rb->SetGravityScale(0);
        Stand(green, {-4 + gap, -3.1f});
        Frames(2);
        Handle<BowArrow> arrow(blue->currentArrow.Get());
        blue->rb->SetRotation(0);
        blue->rb->SetAngularVelocity(0);
        Key(P::BLUE, true);
        for (int i = 0; i < 60 && arrow && !arrow->isDisable; ++i) Frames(1);
        Key(P::BLUE, false);
        return arrow;
    }
};

// The guide card comes first on a new device; its button or its 3 s timer closes it, the round starts
// exactly once, and from then on the game starts without it.
TEST_F(FunBowManTest, GuideShowsUntilClosedOnceAndTheRoundStartsOnce) {
    for (bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "closed by the button" : "closed by the timer");
        Fresh();
        ForgetGuide();
        Seats(PM::FOUR_PLAYER, 0);
        int goBefore = Played("go");
        Create();
        FunBowManGameMaster* game = Game();
        ASSERT_NE(game, nullptr);
        Seconds(0.7f);
        EXPECT_TRUE(game->guidePanelTrans->ActiveSelf());
        EXPECT_EQ(game->gameState, GS::MENU);
        if (tap) {
            Tap(game->closeGuidePanelButton.Get());
        } else {
            Seconds(2.3f);
            EXPECT_TRUE(game->guidePanelTrans->ActiveSelf()) << "still up just before its 3 s";
            Seconds(0.2f);
        }
        EXPECT_FALSE(game->guidePanelTrans->ActiveSelf());
        EXPECT_EQ(game->gameState, GS::PREPARE);
        EXPECT_EQ(engine.settings().GetInt(FunBowManGameMaster::kGuideKey), 1);
        Seconds(6);
        EXPECT_EQ(game->gameState, GS::PLAYING);
        EXPECT_EQ(game->livePlayers.size(), 4u) << "one archer a seat: the game played once";
        EXPECT_EQ(Played("go") - goBefore, 1);

        game->object().Destroy();
        Frames(1);
        Create();
        Seconds(0.7f);
        ASSERT_NE(Game(), nullptr);
        EXPECT_FALSE(Game()->guidePanelTrans->ActiveSelf()) << "closed once, never shown again";
        EXPECT_EQ(Game()->gameState, GS::PREPARE);
    }
}

// A press looses the nocked arrow along the bow; the release hops away from the archer's floor; the
// next arrow comes 2 s after the shot; in the air a release does nothing until 3 s have passed.
TEST_F(FunBowManTest, PressLoosesAndReleaseHops) {
    PlayWith(PM::TWO_PLAYER, 0);
    SwingArcher* blue = Archer(P::BLUE);
    ASSERT_NE(blue, nullptr);
    Stand(blue, {-4, -3.1f});
    Seconds(0.5f);
    ASSERT_TRUE(blue->isGrounded);
    Handle<BowArrow> arrow(blue->currentArrow.Get());
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(blue->aimHelperTrans->ActiveSelf()) << "a person sees where the bow points";
    Vec2 aim = blue->AimDirection();
    Key(P::BLUE, true);
    Frames(2);
    EXPECT_FALSE(blue->currentArrow);
    EXPECT_FALSE(blue->isReloadedArrow);
    EXPECT_FALSE(blue->aimHelperTrans->ActiveSelf());
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(arrow->rb);
    EXPECT_TRUE(arrow->isShooted);
    EXPECT_GT(Vec2::Dot(arrow->rb->Velocity().Normalized(), aim), 0.99f) << "along the bow";
    EXPECT_GT(arrow->rb->Velocity().Length(), 12);
    EXPECT_GT(Vec2::Dot(-arrow->object().Right(), arrow->rb->Velocity().Normalized()), 0.99f) << "tip first";
    EXPECT_EQ(Played("shoot"), 1);
    EXPECT_LT(std::abs(blue->rb->Velocity().y), 0.5f) << "holding does not hop";

    Key(P::BLUE, false);
    Frames(2);
    EXPECT_GT(blue->rb->Velocity().y, 4) << "the release hops";
    EXPECT_FALSE(blue->isGrounded);
    EXPECT_EQ(Played("jump"), 1);
    Key(P::BLUE, true);
    Frames(1);
    Key(P::BLUE, false);
    Frames(1);
    EXPECT_EQ(Played("jump"), 1) << "no hop in the air";
    EXPECT_EQ(Played("shoot"), 1) << "nothing nocked yet";

    // Held up in the air, it counts as standing again after 3 s.
    blue->rb->SetGravityScale(0);
    blue->rb->SetVelocity({0, 0.2f});
    Seconds(1.7f);
    EXPECT_FALSE(blue->currentArrow);
    Seconds(0.3f);
    EXPECT_TRUE(blue->isReloadedArrow) << "2 s after the shot";
    EXPECT_TRUE(blue->currentArrow);
    EXPECT_FALSE(blue->isGrounded);
    Seconds(1.2f);
    EXPECT_TRUE(blue->isGrounded);
}

// An arrow in a rival takes 40 health, bleeds, and stays in the archer it hit, going where it goes.
TEST_F(FunBowManTest, AnArrowSticksIntoTheArcherItHitAndFollowsIt) {
    PlayWith(PM::FOUR_PLAYER, 0);
    SwingArcher* green = Archer(P::GREEN);
    Handle<BowArrow> arrow = ShootGreenFromBlue();
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(arrow->isDisable) << "it hit";
    EXPECT_EQ(arrow->object().Parent(), &green->object());
    EXPECT_EQ(arrow->GetComponent<Rigidbody>(), nullptr) << "its body is gone";
    EXPECT_FLOAT_EQ(green->currHealth, 60);
    EXPECT_EQ(Played("hurt"), 1);
    Frames(3);
    EXPECT_GT(BloodDrops(), 0u);
    Vec2 inGreen = green->object().InverseTransformPoint(arrow->object().Position());
    Vec2 before = arrow->object().Position();
    green->rb->SetPosition(green->object().Position() + Vec2{1, 1});
    Frames(2);
    EXPECT_LT(Vec2::Distance(green->object().TransformPoint(inGreen), arrow->object().Position()), 1e-3);
    EXPECT_GT(Vec2::Distance(arrow->object().Position(), before), 0.8f) << "it went with the archer";
    Seconds(3);
    EXPECT_EQ(BloodDrops(), 0u) << "blood drops last a second or two";
}

// Arrows never hurt their own archer or a team-mate.
TEST_F(FunBowManTest, ArrowsSparePartners) {
    PlayWith(PM::TWO_VS_TWO, 0);
    SwingArcher* mate = Archer(P::YELLOW);
    ASSERT_EQ(mate->team, Archer(P::BLUE)->team);
    Handle<BowArrow> arrow = ShootGreenFromBlue(P::YELLOW);
    EXPECT_FLOAT_EQ(mate->currHealth, 100);
    EXPECT_FLOAT_EQ(Archer(P::BLUE)->currHealth, 100);
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(arrow->isDisable);
    EXPECT_NE(arrow->object().Parent(), &mate->object()) << "it flew on through";
}

// Three arrows kill: the killer's seat scores 1, a ceiling archer falls up, and the seat is back 3 s
// later. The stuck arrows go with the body, and their own 6 s end then does nothing.
TEST_F(FunBowManTest, AKillScoresAndTheSeatReturnsWhileStuckArrowsGoWithTheBody) {
    PlayWith(PM::FOUR_PLAYER, 0);
    Handle<BowArrow> stuck = ShootGreenFromBlue();
    ASSERT_TRUE(stuck && stuck->isDisable);
    SwingArcher* green = Archer(P::GREEN);
    green->rb->SetGravityScale(1);
    Handle<Object> greenBody(&green->object());
    green->TakeDamage(40, P::BLUE);
    EXPECT_EQ(green->GetState(), State::PLAYING);
    green->TakeDamage(40, P::BLUE);
    EXPECT_EQ(green->GetState(), State::DIED);
    EXPECT_EQ(Game()->playerScoreList.Get(P::BLUE), 1);
    EXPECT_EQ(Game()->SeatOf(P::BLUE).scoreText->text, "1");
    EXPECT_EQ(Played("die"), 1);
    EXPECT_EQ(device().vibrations, std::vector<int>{int(P::GREEN)});
    EXPECT_FALSE(green->controlButton->object().ActiveSelf());

    SwingArcher* red = Archer(P::RED);
    Place(red, {4, 1});
    red->TakeDamage(200, P::YELLOW);
    Seconds(0.5f);
    EXPECT_GT(red->rb->Velocity().y, 1) << "a dead ceiling archer falls up";
    EXPECT_EQ(Game()->playerScoreList.Get(P::YELLOW), 1);

    Seconds(1.6f);
    EXPECT_FALSE(green->healthUI->object().ActiveSelf()) << "its bar goes 2 s after";
    Seconds(1.0f);
    EXPECT_FALSE(greenBody) << "gone 3 s after its death";
    EXPECT_FALSE(stuck) << "with the arrows in it";
    SwingArcher* back = Archer(P::GREEN);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetState(), State::PLAYING);
    EXPECT_FLOAT_EQ(back->currHealth, 100);
    EXPECT_TRUE(back->currentArrow) << "it comes back with an arrow nocked";
    int errors = CountLog("rror");
    Seconds(5);
    EXPECT_EQ(CountLog("rror"), errors) << "the stuck arrow's end found nothing to do";
    EXPECT_EQ(Archer(P::GREEN), back);
}

// An arrow that meets nothing is gone 6 s after the shot.
TEST_F(FunBowManTest, AStrayArrowGoesSixSecondsAfterTheShot) {
    PlayWith(PM::TWO_PLAYER, 0);
    SwingArcher* blue = Archer(P::BLUE);
    Stand(blue, {-4, -3.1f});
    Frames(2);
    Handle<BowArrow> arrow(blue->currentArrow.Get());
    blue->rb->SetRotation(-60);  // towards the open ceiling
    blue->Shoot();
    arrow->rb->SetGravityScale(0);
    arrow->rb->SetVelocity({0, 0.1f});
    Seconds(5.8f);
    EXPECT_TRUE(arrow);
    Seconds(0.3f);
    EXPECT_FALSE(arrow);
}

// Bot levels set health and how often the bot looks out; every bot hops every 2 to 4 s.
TEST_F(FunBowManTest, BotLevelsSetHealthAndLookOut) {
    struct Case {
        DL level;
        float health, look;
    };
    for (const Case& c : {Case{DL::EASY, 60, 1.0f}, Case{DL::MEDIUM, 80, 0.3f}, Case{DL::HARD, 100, 0.01f}}) {
        Fresh();
        PlayWith(PM::ONE_PLAYER, 3, c.level);
        SwingArcher* bot = Archer(P::GREEN);
        ASSERT_TRUE(bot && bot->isBOT);
        EXPECT_FLOAT_EQ(bot->maxHealth, c.health);
        EXPECT_FLOAT_EQ(bot->shootRayTime, c.look);
        EXPECT_GE(bot->aiJumpTime, 2);
        EXPECT_LE(bot->aiJumpTime, 4);
        EXPECT_FALSE(bot->controlButton->object().ActiveSelf());
        EXPECT_FLOAT_EQ(Archer(P::BLUE)->maxHealth, 100) << "a person keeps 100";
    }
}

namespace {

class HardLevel : public Component {
public:
    void Start() override {
        auto* a = GetComponent<SwingArcher>();
        a->maxHealth = a->currHealth = 100;
        a->shootRayTime = 0.01f;
    }
};

}  // namespace

// Over whole rounds of two HARD bots against two EASY ones, the HARD seats kill more.
TEST_F(FunBowManTest, HardBotsOutscoreEasyBots) {
    auto [hard, easy] = MixedLevelKills<HardLevel>(4, {P::BLUE, P::RED}, 72);
    RecordProperty("hard_kills", hard);
    RecordProperty("easy_kills", easy);
    EXPECT_GT(hard, easy);
}
