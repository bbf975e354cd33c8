#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PartyGameFixture.h"
#include "games/stickmanarchery/Archers.h"
#include "games/stickmanarchery/Armor.h"
#include "games/stickmanarchery/Arrow.h"
#include "games/stickmanarchery/DamageHandler.h"
#include "games/stickmanarchery/StickmanArcheryGameMaster.h"
#include "games/stickmanarchery/StickmanArcheryTemplate.h"
#include "platform/input/SeatKeys.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = PartyGameMaster::GameState;
using State = Archers::State;
using ArcheryArrow = StickmanArchery::Arrow;
using Part = StickmanArchery::DamageHandler;

class StickmanArcheryTest : public PartyGameFixture {
protected:
    StickmanArcheryTest() : PartyGameFixture(GAME_NAME::STICK_ARCHERY, BuildStickmanArcheryTemplate) {}

    StickmanArcheryGameMaster* Game() const { return StickmanArcheryGameMaster::Instance; }
    Archers* Archer(P p) const { return Game()->LiveArcher(p); }
    Object* PartOf(Archers* a, const std::string& name) const { return a->object().FindDescendant(name); }
    int Rounds() const { return CountLog("TIE....") + CountLog("Has winner...."); }

    void PlayWith(PM mode, int bots, DL level = DL::MEDIUM) {
        Seats(mode, bots, level);
        gm->gameMode = GM::GAME_MODE::TOURNAMENT;
        Create();
        ASSERT_NE(Game(), nullptr);
        for (int i = 0; i < 600 && Game()->gameState != GS::PLAYING; ++i) Frames(1);
        ASSERT_EQ(Game()->gameState, GS::PLAYING);
        Seconds(2.2f);  // slid in, an arrow nocked
    }
    void Press(P seat) {
        Key(std::string(SeatKeys::Table()[size_t(seat)].button), true);
        Frames(1);
        Key(std::string(SeatKeys::Table()[size_t(seat)].button), false);
        Frames(1);
    }
    // A loosed arrow of `shooter`, far enough on to hurt, meeting `part` of `target` head on.
    ArcheryArrow* ArrowInto(Archers* shooter, Archers* target, const std::string& part, Vec2 flight = {-1, 0},
                            int damage = 34) {
        shooter->LoadArrow();
        ArcheryArrow* arrow = shooter->currentArrow.Get();
        arrow->damage = damage;
        shooter->isArrowLoaded = true;
        shooter->Shoot();
        Object* struck = PartOf(target, part);
        // The tip just inside the part, the arrow lying along its flight.
        arrow->object().SetPose(struck->Position() - flight.Normalized() * 0.5f, Vec2::Angle(-flight));
        arrow->canDamage = true;
        Contact c;
        c.other = struck;
        c.point = struck->Position();
        arrow->OnTriggerEnter(c);
        return arrow;
    }
};

TEST_F(StickmanArcheryTest, ARoundThroughTheDriverSlidesTheArchersInAndReportsOnce) {
    Seats(PM::ONE_PLAYER, 3, DL::MEDIUM);
    PlayThroughDriver();
    Seconds(1.3f);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->object().name, "STICK_ARCHERY_0");
    Seconds(0.25f);
    const char* names[] = {"Blue Archer", "Red Archer", "Yellow Archer", "Green Archer"};
    for (P p : kAllPlayers) {
        Archers* a = Archer(p);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->object().name, names[size_t(p)]);
        bool fromRight = p == P::BLUE || p == P::YELLOW;
        Vec2 point = Game()->FighterSeatOf(p).playerPoint->Position();
        EXPECT_GT(std::abs(a->object().Position().x - point.x), 5) << "coming in from its side";
        EXPECT_EQ(a->object().Position().x > point.x, fromRight);
        bool ceiling = p == P::RED || p == P::YELLOW;
        EXPECT_FLOAT_EQ(std::abs(a->object().Rotation()), ceiling ? 180.0f : 0.0f);
        for (Rigidbody* body : a->object().GetComponentsInChildren<Rigidbody>())
            EXPECT_EQ(body->GravityScale() < 0, ceiling) << "upside down under an inverted gravity";
        for (HingeJoint* hinge : a->object().GetComponentsInChildren<HingeJoint>()) EXPECT_FALSE(hinge->enabled());
    }
    Seconds(2.5f);
    for (P p : kAllPlayers) {
        Vec2 point = Game()->FighterSeatOf(p).playerPoint->Position();
        EXPECT_NEAR(Archer(p)->object().Position().x, point.x, 1e-3) << "at its fighting point after 2 s";
        EXPECT_EQ(Archer(p)->timeLoadArrow, p == P::BLUE ? 1.0f : 2.0f);
    }
    EXPECT_TRUE(PauseButtonAtRight());
    Seconds(62);
    EXPECT_EQ(Rounds(), 1);
    EXPECT_EQ(Game()->gameState, GS::END_ROUND);
    for (P p : kAllPlayers)
        if (Archers* a = Archer(p)) {
            EXPECT_EQ(a->state, State::READY);
        }
}

// The bow sweeps between 80 below and 80 above at 60 degrees a second and stands still
// for 0.5 s after a shot; the next arrow is ready 1.15 s after the shot for a person.
TEST_F(StickmanArcheryTest, TheAimSweepsAndAPressLoosesTheNockedArrow) {
    PlayWith(PM::TWO_PLAYER, 0);
    Archers* blue = Archer(P::BLUE);
    float low = 0, high = 0;
    for (int i = 0; i < 60 * 6; ++i) {
        Frames(1);
        low = std::min(low, blue->shootAngle);
        high = std::max(high, blue->shootAngle);
    }
    EXPECT_NEAR(high, 81, 1.5f);
    EXPECT_NEAR(low, -81, 1.5f);
    float before = blue->shootAngle;
    Frames(6);
    EXPECT_NEAR(std::abs(blue->shootAngle - before), 6, 0.5f) << "60 degrees a second";

    // Held a little above the horizontal, so the arrow has open air ahead.
    blue->speedChangingShootAngle = 0;
    blue->shootAngle = 15;
    Seconds(1);
    ASSERT_TRUE(blue->isArrowLoaded);
    Handle<ArcheryArrow> arrow(blue->currentArrow.Get());
    Press(P::BLUE);
    EXPECT_FALSE(blue->currentArrow);
    EXPECT_FALSE(blue->isArrowLoaded);
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->isShooted);
    EXPECT_EQ(arrow->rb->Type(), BodyType::DYNAMIC);
    EXPECT_EQ(audio().CountPlayed("shoot"), 1);
    float frozen = blue->shootAngle;
    Frames(24);
    EXPECT_EQ(blue->shootAngle, frozen) << "the aim rests 0.5 s after a shot";
    EXPECT_FALSE(arrow->spring) << "thrown, the spring is gone";
    EXPECT_GT(arrow->rb->Velocity().Length(), 6) << "thrown well beyond what its fall alone gives";
    Vec2 flight = arrow->rb->Velocity().Normalized();
    EXPECT_GT(Vec2::Dot(flight, -arrow->object().Right()), 0.99f) << "the tip leads";
    blue->speedChangingShootAngle = 60;
    Seconds(0.2f);
    EXPECT_NE(blue->shootAngle, frozen);
    Seconds(0.5f);
    EXPECT_FALSE(blue->isArrowLoaded);
    Press(P::BLUE);
    EXPECT_EQ(audio().CountPlayed("shoot"), 1) << "nothing to loose yet";
    Seconds(0.2f);
    EXPECT_TRUE(blue->isArrowLoaded) << "1.15 s after the shot";
}

// A hit sticks the arrow into the part it struck, which carries it along; the part takes the
// arrow's damage less its armour.
TEST_F(StickmanArcheryTest, AnArrowSticksIntoThePartItHitAndFollowsIt) {
    struct Case {
        const char* part;
        int damage;
        float health;
    };
    for (const Case& c : {Case{"LowerRightLeg", 34, 66}, Case{"UpperBody", 34, 76}, Case{"UpperBody", 10, 100}}) {
        SCOPED_TRACE(std::string(c.part) + " " + std::to_string(c.damage));
        Fresh();
        PlayWith(PM::FOUR_PLAYER, 0);
        Archers* blue = Archer(P::BLUE);
        Archers* green = Archer(P::GREEN);
        ArcheryArrow* hit = ArrowInto(blue, green, c.part, {-1, 0}, c.damage);
        Object* part = PartOf(green, c.part);
        EXPECT_EQ(green->currHealth, c.health);
        EXPECT_EQ(hit->object().Parent(), part) << "stuck in the part it hit";
        EXPECT_FALSE(hit->canDamage);
        Frames(1);
        EXPECT_EQ(hit->GetComponent<Rigidbody>(), nullptr) << "it has lost its body";
        // The part keeps posing with the aim, so the arrow is held in the part's own frame.
        Vec2 inPart = part->InverseTransformPoint(hit->object().Position());
        Vec2 before = hit->object().Position();
        green->object().SetPosition(green->object().Position() + Vec2{0, 0.5f});
        Frames(3);
        EXPECT_LT(Vec2::Distance(part->TransformPoint(inPart), hit->object().Position()), 1e-3) << "and moves with it";
        EXPECT_GT(hit->object().Position().y - before.y, 0.3f);
        EXPECT_GT(audio().CountPlayed("hitted"), 0);
    }
}

// A head hit counts only if a 3-unit ray from the tip, along the flight, meets something.
TEST_F(StickmanArcheryTest, AHeadHitIsConfirmedByARayFromTheTip) {
    for (bool wallBehind : {true, false}) {
        SCOPED_TRACE(wallBehind ? "something behind the head" : "open space behind the head");
        Fresh();
        PlayWith(PM::FOUR_PLAYER, 0);
        Archers* blue = Archer(P::BLUE);
        Archers* green = Archer(P::GREEN);
        // GREEN's bow held low, so up and to the right of its head is open air; the left wall
        // is about 1.5 units left of the head.
        green->speedChangingShootAngle = 0;
        green->shootAngle = -Archers::kMaxAngle;
        Seconds(1);
        Vec2 flight = wallBehind ? Vec2{-1, 0} : Vec2{1, 1};
        ArcheryArrow* arrow = ArrowInto(blue, green, "Head", flight);
        EXPECT_EQ(green->currHealth, wallBehind ? 66 : 100);
        EXPECT_EQ(arrow->object().Parent(), PartOf(green, "Head")) << "it sticks either way";
    }
}

TEST_F(StickmanArcheryTest, ArrowsAreHarmlessForTheirFirstTwoUnitsAndToTeamMates) {
    PlayWith(PM::TWO_VS_TWO, 0);
    Archers* blue = Archer(P::BLUE);
    Archers* yellow = Archer(P::YELLOW);
    Archers* red = Archer(P::RED);
    ArcheryArrow* mate = ArrowInto(blue, yellow, "UpperBody");
    EXPECT_EQ(yellow->currHealth, 100) << "team-mates are never hurt";
    EXPECT_NE(mate->object().Parent(), PartOf(yellow, "UpperBody"));

    blue->LoadArrow();
    ArcheryArrow* fresh = blue->currentArrow.Get();
    blue->isArrowLoaded = true;
    blue->Shoot();
    EXPECT_FALSE(fresh->canDamage);
    Contact c;
    c.other = PartOf(red, "LowerBody");
    fresh->OnTriggerEnter(c);
    EXPECT_EQ(red->currHealth, 100) << "within its first 2 units";
}

// Three arrows kill: the archer falls as a ragdoll, its behaviour leaves the body, its parts
// then have no archer (read as none, never a dangling one), and the seat's next archer comes.
TEST_F(StickmanArcheryTest, AKillDropsARagdollAndThePartsForgetTheirArcher) {
    PlayWith(PM::FOUR_PLAYER, 0);
    Archers* blue = Archer(P::BLUE);
    Archers* green = Archer(P::GREEN);
    Object* body = &green->object();
    Part* leg = PartOf(green, "LowerLeftLeg")->GetComponent<Part>();
    ASSERT_EQ(leg->parrentPlayer.Get(), green);
    Object* base = green->baseGO.Get();
    for (int i = 0; i < 2; ++i) ArrowInto(blue, green, "LowerLeftLeg");
    EXPECT_EQ(green->currHealth, 32);
    ArrowInto(blue, green, "UpperLeftLeg");
    EXPECT_EQ(green->state, State::DEAD);
    EXPECT_EQ(body->name, "Died Player");
    EXPECT_EQ(Game()->playerScoreList.Get(P::BLUE), 1);
    for (Rigidbody* rb : body->GetComponentsInChildren<Rigidbody>()) EXPECT_EQ(rb->Type(), BodyType::DYNAMIC);
    for (HingeJoint* hinge : body->GetComponentsInChildren<HingeJoint>()) EXPECT_TRUE(hinge->enabled());
    Frames(1);
    EXPECT_EQ(body->GetComponent<Archers>(), nullptr) << "the behaviour is gone";
    EXPECT_FALSE(leg->parrentPlayer) << "the part reads as having no archer";
    // An arrow into the fallen body does nothing to anyone.
    blue->LoadArrow();
    ArcheryArrow* late = blue->currentArrow.Get();
    blue->isArrowLoaded = true;
    blue->Shoot();
    late->canDamage = true;
    Contact c;
    c.other = &leg->object();
    late->OnTriggerEnter(c);
    EXPECT_EQ(Game()->playerScoreList.Get(P::BLUE), 1);
    Handle<Object> gone(base);
    Seconds(1.1f);
    EXPECT_FALSE(gone) << "its base is taken away a second later";
    Seconds(2);
    Archers* back = Archer(P::GREEN);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->state, State::PLAYING);
    EXPECT_TRUE(body->GetComponentsInChildren<Rigidbody>().size() > 0) << "the ragdoll stays on the field";
}

// A fallen archer collapses its seat's way: down on the floor, up under the ceiling; the living
// archer that comes next stands through the ragdoll without touching it.
TEST_F(StickmanArcheryTest, AFallenArcherCollapsesItsSeatsWay) {
    for (P seat : {P::GREEN, P::RED}) {
        bool ceiling = seat == P::RED;
        SCOPED_TRACE(ceiling ? "on the ceiling" : "on the floor");
        Fresh();
        PlayWith(PM::FOUR_PLAYER, 0);
        Archers* fallen = Archer(seat);
        Object* head = PartOf(fallen, "Head");
        Object* figure = &fallen->object();
        float y = head->Position().y;
        fallen->TakeDamage(1000, P::YELLOW);
        Seconds(1);
        EXPECT_EQ(ceiling, head->Position().y > y + 0.3f) << "moved from " << y << " to " << head->Position().y;
        Seconds(2.2f);
        Archers* next = Archer(seat);
        ASSERT_NE(next, nullptr);
        for (Collider* own : next->object().GetComponentsInChildren<Collider>())
            for (Collider* dead : figure->GetComponentsInChildren<Collider>())
                EXPECT_TRUE(scene().physics().IsIgnoring(own, dead));
    }
}

// Bots look along their bow every 0.02 s and loose at anything tagged "Player" they see.
TEST_F(StickmanArcheryTest, ABotLoosesWhenItsLookOutRayMeetsAnArcher) {
    PlayWith(PM::TWO_PLAYER, 1, DL::HARD);
    Archers* bot = Archer(P::YELLOW);
    ASSERT_TRUE(bot->isAI);
    EXPECT_EQ(bot->timeLoadArrow, 1);
    int shots = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        bool loaded = bot->isArrowLoaded;
        Frames(1);
        if (loaded && !bot->isArrowLoaded) ++shots;
    }
    EXPECT_GE(shots, 2) << "the sweep crosses the rivals now and then";
}

// HARD bots nock in 1 s, EASY ones in 2.5 s: the same rounds played by HARD bots loose more arrows
// and land more of them in rivals.
TEST_F(StickmanArcheryTest, HardBotsLooseAndHitMoreThanEasyBots) {
    struct Tally {
        int shots = 0, hits = 0, kills = 0;
    };
    auto play = [this](DL level) {
        Tally t;
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            Fresh();
            AllBots(level);
            gm->gameMode = GM::GAME_MODE::TOURNAMENT;
            engine.random().Seed(seed);
            int shots = audio().CountPlayed("shoot"), hits = audio().CountPlayed("hitted");
            Create();
            Seconds(66, 1.0f / 30);
            EXPECT_EQ(Game()->gameState, GS::END_ROUND);
            t.shots += audio().CountPlayed("shoot") - shots;
            t.hits += audio().CountPlayed("hitted") - hits;
            for (P p : kAllPlayers) t.kills += Game()->playerScoreList.Get(p);
        }
        return t;
    };
    Tally easy = play(DL::EASY), hard = play(DL::HARD);
    RecordProperty("easy_hits", easy.hits);
    RecordProperty("hard_hits", hard.hits);
    RecordProperty("easy_kills", easy.kills);
    RecordProperty("hard_kills", hard.kills);
    EXPECT_GT(hard.shots, easy.shots);
    EXPECT_GT(hard.hits, easy.hits);
    EXPECT_GE(hard.kills, easy.kills);
}
