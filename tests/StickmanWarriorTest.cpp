/*
 * Plays stickman warrior rounds in the party-game fixture and checks blows, deaths, bots and what
 * the game does to the scene's shared clock and solver. Tests usually seat players and wait for
 * play with PlayWith, then use Strike to hand a weapon a prepared contact, so a hit does not
 * depend on steering. Blows slow the clock, so the real seconds a test runs and the game time that
 * passes differ, and several waits are chosen with that in mind. Fighters are looked up by seat on
 * each call because a killed one is replaced by a new object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PartyGameFixture.h"
#include "games/common/SideViewArena.h"
#include "games/pong/PongTemplate.h"
#include "games/stickmanwarriors/DamageHandler.h"
#include "games/stickmanwarriors/EffectController.h"
#include "games/stickmanwarriors/StickmanWarrior.h"
#include "games/stickmanwarriors/StickmanWarriorGameMaster.h"
#include "games/stickmanwarriors/StickmanWarriorTemplate.h"
#include "games/stickmanwarriors/Weapon.h"
#include "platform/draw/TextRenderer.h"
#include "platform/input/SeatKeys.h"
#include "platform/overlay/Joystick.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "services/PopupDamage.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using GS = PartyGameMaster::GameState;
using State = StickmanWarrior::State;

// The lookups need a created game, and WeaponOf, Part and Strike also need a living fighter in the
// seat: Man gives null between a death and the return.
class StickmanWarriorTest : public PartyGameFixture {
protected:
    StickmanWarriorTest() : PartyGameFixture(GAME_NAME::STICK_WARRIOR, BuildStickmanWarriorTemplate) {}

    StickmanWarriorGameMaster* Game() const { return StickmanWarriorGameMaster::Instance; }
    StickmanWarrior* Man(P p) const { return Game()->LiveStickman(p); }
    Weapon* WeaponOf(P p) const { return Man(p)->object().GetComponentInChildren<Weapon>(); }
    DamageHandler* Part(P p, const std::string& name) const {
        return Man(p)->object().FindChild(name)->GetComponent<DamageHandler>();
    }
    Clock& clock() { return scene().clock(); }

    // Creates the game directly and waits at most 600 frames, about 10 s, for play to begin. A
    // failed ASSERT here leaves only this helper, not the test that called it.
    void PlayWith(PM mode, int bots) {
        Seats(mode, bots);
        gm->gameMode = GM::GAME_MODE::TOURNAMENT;
        Create();
        ASSERT_NE(Game(), nullptr);
        for (int i = 0; i < 600 && Game()->gameState != GS::PLAYING; ++i) Frames(1);
        ASSERT_EQ(Game()->gameState, GS::PLAYING);
        Frames(2);
    }
    // `attacker`'s weapon meets `part` of `target` at `speed`, as a contact reports it.
    void Strike(P attacker, P target, const std::string& part, float speed = 3) {
        Weapon* w = WeaponOf(attacker);
        // The blow counts only when the weapon moves fast enough, so its speed is set just before
        // the contact: 3 hurts, 0.5 does not.
        w->rb->SetVelocity({speed, 0});
        Contact c;
        c.other = &Part(target, part)->object();
        c.point = c.other->Position();
        // The handler is called directly, without a physics step, so health and clock can be
        // checked as soon as Strike returns.
        w->OnCollisionEnter(c);
    }
    std::vector<std::string> PopupTexts() const {
        std::vector<std::string> out;
        for (auto* p : Game()->object().GetComponentsInChildren<PopupDamage>()) out.push_back(p->text->text);
        return out;
    }
    // A finished round logs either a tie or a winner, so the sum is 1 after one report and would
    // be 2 if the same round reported twice.
    int Rounds() const { return CountLog("TIE....") + CountLog("Has winner...."); }
};

TEST_F(StickmanWarriorTest, ARoundThroughTheDriverSetsUpFloorAndCeilingStickmenAndReportsOnce) {
    Seats(PM::ONE_PLAYER, 3);
    PlayThroughDriver();
    Seconds(1.3f);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->object().name, "STICK_WARRIOR_0");
    for (int i = 0; i < 600 && Game()->gameState != GS::PLAYING; ++i) Frames(1);
    EXPECT_TRUE(PauseButtonAtRight());
    const char* names[] = {"Blue Player", "Red Player", "Yellow Player", "Green Player"};
    for (P p : kAllPlayers) {
        StickmanWarrior* s = Man(p);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->object().name, names[size_t(p)]);
        EXPECT_EQ(s->state, State::PLAYING);
        EXPECT_EQ(s->isAI, p != P::BLUE);
        bool ceiling = p == P::RED || p == P::YELLOW;
        // The absolute value accepts both 180 and -180, which are the same upside-down pose.
        EXPECT_FLOAT_EQ(std::abs(s->object().Rotation()), ceiling ? 180.0f : 0.0f);
        for (Rigidbody* body : s->object().GetComponentsInChildren<Rigidbody>())
            EXPECT_EQ(body->GravityScale() < 0, ceiling) << "a ceiling stickman hangs under inverted gravity";
        EXPECT_EQ(Game()->ControlOf<Joystick>(p)->object().ActiveSelf(), p == P::BLUE) << "a bot has no stick";
        EXPECT_EQ(s->object().GetComponentsInChildren<Weapon>().size(), 1u) << "one weapon from the list";
    }
    // Waits for the report for at most 200 s of frames. The four seconds run afterwards give a
    // second, unwanted report time to show up.
    for (int i = 0; i < 200 * 60 && Rounds() == 0; ++i) Frames(1);
    EXPECT_EQ(Rounds(), 1);
    EXPECT_EQ(Game()->gameState, GS::END_ROUND);
    Seconds(4);
    EXPECT_EQ(Rounds(), 1);
}

// The seat's stick pulls the head with a force of 100 in the pushed direction.
TEST_F(StickmanWarriorTest, TheStickPullsTheHead) {
    PlayWith(PM::TWO_PLAYER, 0);
    StickmanWarrior* blue = Man(P::BLUE);
    Vec2 before = blue->headRb->Position();
    // Row 0 of the key table belongs to BLUE. Holding right and up together pushes the stick
    // diagonally, so the head must move along both axes.
    Key(std::string(SeatKeys::Table()[0].right), true);
    Key(std::string(SeatKeys::Table()[0].up), true);
    Seconds(0.6f);
    Vec2 moved = blue->headRb->Position() - before;
    EXPECT_GT(moved.x, 0.5f);
    EXPECT_GT(moved.y, 0.5f) << "a stickman is light enough to be lifted by its head";
    Key(std::string(SeatKeys::Table()[0].right), false);
    Key(std::string(SeatKeys::Table()[0].up), false);
}

TEST_F(StickmanWarriorTest, AFastBlowFromARivalHurtsWithItsShowAndANamedText) {
    PlayWith(PM::FOUR_PLAYER, 0);
    Weapon* w = WeaponOf(P::BLUE);
    // The damage is read from the weapon because a stickman gets one from a list, and the amount
    // may differ between them.
    int damage = w->damage;
    Strike(P::BLUE, P::GREEN, "Head");
    EXPECT_EQ(Man(P::GREEN)->currentHealth, 100 - damage);
    EXPECT_FLOAT_EQ(clock().timeScale, 0.3f);
    // The physics step shrinks with the time scale, 0.02 * 0.3 = 0.006, so the number of steps per
    // real second stays the same during slow motion.
    EXPECT_FLOAT_EQ(clock().fixedDeltaTime, 0.006f);
    Frames(1);
    std::vector<std::string> texts = PopupTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "-" + std::to_string(damage)), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), w->weaponName + " + Head"), texts.end());
    EXPECT_EQ(audio().CountPlayed("kick"), 1);

    // Within its half-second rest the same weapon does nothing.
    Strike(P::BLUE, P::GREEN, "UpperBody");
    EXPECT_EQ(Man(P::GREEN)->currentHealth, 100 - damage);
    // The slow motion lasts 0.09 s of its slowed time (about 0.3 s), then all is back.
    Seconds(0.2f);
    // After 0.2 real seconds only 0.06 s of slowed time has passed, short of 0.09. After 0.35 real
    // seconds the slow motion is over.
    EXPECT_FLOAT_EQ(clock().timeScale, 0.3f);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(clock().timeScale, 1);
    EXPECT_FLOAT_EQ(clock().fixedDeltaTime, 0.02f);
    Seconds(0.5f);
    // By now 0.85 real seconds, or about 0.64 s of game time, have passed since the first blow, so
    // the weapon's rest is over on either clock. The leg costs as much health as the head did, and
    // its popup says just Leg, without the side or the half.
    Strike(P::BLUE, P::GREEN, "UpperLeftLeg");
    EXPECT_EQ(Man(P::GREEN)->currentHealth, 100 - 2 * damage);
    texts = PopupTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), w->weaponName + " + Leg"), texts.end());
}

TEST_F(StickmanWarriorTest, TeamMatesSlowWeaponsAndStandingStickmenTakeNoDamage) {
    struct Case {
        const char* what;
        PM mode;
        P target;
        float speed;
        bool roundOver;
        bool effects;
    };
    // Each case changes one condition of a blow that would otherwise hurt: the target's team, the
    // weapon's speed or the target's state. Only the last expects slow motion, since there the
    // blow is valid and just the damage is withheld.
    for (const Case& c : {Case{"team-mate", PM::TWO_VS_TWO, P::YELLOW, 3, false, false},
                          Case{"slow weapon", PM::FOUR_PLAYER, P::GREEN, 0.5f, false, false},
                          Case{"round over", PM::FOUR_PLAYER, P::GREEN, 3, true, true}}) {
        SCOPED_TRACE(c.what);
        Fresh();
        PlayWith(c.mode, 0);
        if (c.roundOver) {
            Seconds(61);
            ASSERT_EQ(Game()->gameState, GS::END_ROUND);
            ASSERT_EQ(Man(c.target)->state, State::READY);
        }
        Strike(P::BLUE, c.target, "Head", c.speed);
        EXPECT_EQ(Man(c.target)->currentHealth, 100);
        EXPECT_EQ(clock().timeScale < 1, c.effects) << "the show plays even for a stickman that stands";
        Seconds(1);
    }
}

// Ten blows of 10 kill: the stickman falls apart, the killer's seat scores and the seat is back 3 s later.
TEST_F(StickmanWarriorTest, AKillBreaksTheStickmanUpScoresAndTheSeatReturns) {
    PlayWith(PM::FOUR_PLAYER, 0);
    // A fixed damage makes the count independent of the weapon drawn: nine blows leave 100 - 90 =
    // 10 health and the tenth kills.
    WeaponOf(P::GREEN)->damage = 10;
    // The handle turns null when the stickman is destroyed, so the last check can ask about it
    // without touching a dead pointer. The loose head gets its own handle below for the same
    // reason.
    Handle<StickmanWarrior> red(Man(P::RED));
    Object* head = red->head.Get();
    for (int i = 0; i < 9; ++i) {
        Strike(P::GREEN, P::RED, "UpperBody");
        Seconds(1);  // past the slow motion and the weapon's rest
    }
    EXPECT_EQ(red->currentHealth, 10);
    Strike(P::GREEN, P::RED, "LowerBody");
    EXPECT_EQ(red->state, State::DIED);
    EXPECT_EQ(Game()->playerScoreList.Get(P::GREEN), 1);
    EXPECT_EQ(Game()->SeatOf(P::GREEN).scoreText->text, "1");
    Frames(1);
    EXPECT_EQ(head->Parent(), &Game()->object()) << "its parts come loose";
    EXPECT_TRUE(red->object().GetComponentsInChildren<HingeJoint>().empty());
    EXPECT_EQ(red->object().ChildCount(), 0u);
    // The seat counts as empty from the death until the new stickman arrives, although the old
    // object still exists.
    EXPECT_EQ(Man(P::RED), nullptr);
    Handle<Object> piece(head);
    EXPECT_LT(head->GetComponent<Rigidbody>()->GravityScale(), 0) << "a ceiling stickman's pieces fall up";
    float y = head->Position().y;
    Seconds(3.5f);  // 3 s of game time after the slowed moment of the blow
    EXPECT_GT(head->Position().y, y);
    StickmanWarrior* back = Man(P::RED);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->state, State::PLAYING);
    EXPECT_EQ(back->currentHealth, 100);
    // The first 0.3 real seconds after the blow were only 0.09 s of game time, so the clock stands
    // near 3.3 s here. Two more seconds bring it to about 5.3, past the removal of the pieces at 5
    // s.
    Seconds(2);
    EXPECT_FALSE(piece) << "the pieces go 5 s after the fall";
    EXPECT_FALSE(red);
}

// A bot wanders to random points in the arena, with a new one every 0.5 to 2 s, spinning its hips.
TEST_F(StickmanWarriorTest, BotsWanderBetweenRandomPointsAndSpin) {
    PlayWith(PM::ONE_PLAYER, 3);
    StickmanWarrior* bot = Man(P::RED);
    ASSERT_TRUE(bot->isAI);
    std::vector<Vec2> targets;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        // A target is stored only when it differs from the last one, so the list's size counts
        // changes, not frames. Ten seconds with a change at least every 2 s would give about five,
        // and the test asks for three.
        if (targets.empty() || !(targets.back() == bot->aiTargetMovePosition)) targets.push_back(bot->aiTargetMovePosition);
        ASSERT_LE(std::abs(bot->aiTargetMovePosition.x), 7);
        ASSERT_LE(std::abs(bot->aiTargetMovePosition.y), 4);
        ASSERT_GE(bot->aiRotationSpeed, -60);
        ASSERT_LE(bot->aiRotationSpeed, 100);
        // A killed stickman is later destroyed, so the loop stops reading this pointer as soon as
        // the bot is out of play.
        if (bot->state != State::PLAYING) break;
    }
    EXPECT_GE(targets.size(), 3u);
}

// A hit's slow motion is the scene's clock, and the game eases the scene's solver: closing
// the game inside the slow motion (paused, then home) must leave the next game at normal
// speed, a 0.02 s physics step and the usual solver.
TEST_F(StickmanWarriorTest, ClosingTheGameInItsSlowMotionPutsTheClockBack) {
    // A default-made solver holds the usual settings, which gives the checks after closing
    // something to compare with.
    const PhysicsWorld::Solver usual;
    PlayWith(PM::FOUR_PLAYER, 0);
    EXPECT_LT(scene().physics().solver().velocityIterations, usual.velocityIterations);
    // PlayWith creates the game without the driver, so the manager is told here which game is
    // active before it pauses and ends it.
    gm->activeGameTrans = &Game()->object();
    Strike(P::BLUE, P::GREEN, "Head");
    ASSERT_FLOAT_EQ(clock().fixedDeltaTime, 0.006f);
    gm->PauseGames();
    Frames(2);
    gm->EndGames();
    Frames(2);
    EXPECT_EQ(StickmanWarriorGameMaster::Instance, nullptr);
    EXPECT_FLOAT_EQ(clock().timeScale, 1);
    EXPECT_FLOAT_EQ(clock().fixedDeltaTime, 0.02f) << "put back as the game went, not only by the next one";
    EXPECT_EQ(scene().physics().solver().velocityIterations, usual.velocityIterations);
    EXPECT_EQ(scene().physics().solver().positionIterations, usual.positionIterations);
    EXPECT_TRUE(scene().physics().solver().continuous);

    GameRegistry::Register(GAME_NAME::PONG, BuildPongTemplate);
    gm->SetGameListToPlay({GAME_NAME::PONG});
    Seconds(1.3f);
    ASSERT_TRUE(gm->activeGameTrans);
    EXPECT_FLOAT_EQ(clock().fixedDeltaTime, 0.02f);
    EXPECT_FLOAT_EQ(clock().timeScale, 1);
}

// A second hit inside the slow motion starts one of its own; the first to end brings normal speed back.
TEST_F(StickmanWarriorTest, TheFirstSlowMotionToEndRestoresNormalSpeed) {
    PlayWith(PM::FOUR_PLAYER, 0);
    Strike(P::BLUE, P::GREEN, "Head");
    Seconds(0.15f);
    // RED strikes because BLUE's weapon is still resting, while each weapon keeps a rest of its
    // own.
    Strike(P::RED, P::GREEN, "Head");
    EXPECT_FLOAT_EQ(clock().timeScale, 0.3f);
    // This is 0.35 real seconds after the first blow and 0.2 after the second. The first slow
    // motion ended at about 0.3, while the second alone would last until about 0.45.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(clock().timeScale, 1) << "the first one's end";
    EXPECT_FLOAT_EQ(clock().fixedDeltaTime, 0.02f);
}

// Bots without a difficulty still make rounds with kills.
// The solver sweeps nothing in this game: even flung pieces must stay between the walls.
TEST_F(StickmanWarriorTest, BotRoundsHaveKillsAndNothingLeavesTheArena) {
    // The limits lie a little beyond the walls, so a body pressed against one does not count as
    // escaped. The floor's height is negated and the result used for both floor and ceiling, which
    // are checked through the absolute y.
    constexpr float kOutX = SideViewArena::kWallX + 0.5f, kOutY = -SideViewArena::kFloorY + 1.4f;
    int kills = 0, escaped = 0;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Fresh();
        AllBots(GM::DIFFICULTY_LEVEL::EASY);
        // Seeding comes before Create so that random choices made while the game is set up repeat
        // from run to run as well.
        engine.random().Seed(seed);
        Create();
        for (int i = 0; i < 200 * 30 && Game()->gameState != GS::END_ROUND; ++i) {
            Frames(1, 1.0f / 30);
            // Each body outside adds one per frame, so a single piece that stays out for ten
            // frames counts ten.
            for (Rigidbody* body : Game()->object().GetComponentsInChildren<Rigidbody>())
                if (std::abs(body->Position().x) > kOutX || std::abs(body->Position().y) > kOutY) ++escaped;
        }
        ASSERT_EQ(Game()->gameState, GS::END_ROUND);
        for (P p : kAllPlayers) kills += Game()->playerScoreList.Get(p);
    }
    RecordProperty("kills_in_3_rounds", kills);
    // The kills are summed over all three rounds, so one round may have none if the others make up
    // for it.
    EXPECT_GE(kills, 3);
    EXPECT_EQ(escaped, 0) << "body-frames outside the walls";
}
