/*
 * Checks which contact callbacks reach which objects, in what order and how often, while bodies
 * meet, rest, part, are destroyed or are filtered out. A typical test builds balls and static
 * boxes, attaches a log with Listen, runs a number of 0.02 s steps and compares the journal with
 * the expected entries. A log hears only what happens after it is attached, so Listen comes before
 * the steps that matter, and the journal is cleared to set later events apart. Two small
 * components change the world from inside a handler, to show that bodies and contacts may go or
 * change while callbacks are being delivered.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "platform/physics/PolygonCollider.h"

using namespace cp;
using Journal = std::vector<std::string>;

class PhysicsContact : public PhysicsFixture {
protected:
    // Matches the whole entry, so the two sides of one contact are counted apart.
    size_t Count(const std::string& entry) const { return size_t(std::count(journal.begin(), journal.end(), entry)); }
};

TEST_F(PhysicsContact, TriggerEntersStaysEveryStepAndExits) {
    // The box spans y -2.5 to -1.5, so a ball of radius 0.25 overlaps it while its centre falls
    // from -1.25 to -2.75.
    Object* zone = Wall("Zone", {0, -2}, {4, 1});
    Shape(zone).SetTrigger(true);
    Listen(zone);
    Object* ball = Ball("Ball", {0, 0}, 0.25f);
    Listen(ball);
    Steps(60);

    // The whole vector is compared, so the order of the two sides is checked along with the
    // absence of any second enter or exit.
    EXPECT_EQ(WithoutStays(journal), (Journal{"Zone.TriggerEnter:Ball", "Ball.TriggerEnter:Zone", "Zone.TriggerExit:Ball",
                                             "Ball.TriggerExit:Zone"}));
    // Stays come between enter and exit, one per step per side.
    auto enter = std::find(journal.begin(), journal.end(), "Ball.TriggerEnter:Zone");
    // The last of the two enters and the first of the two exits bound the narrowest span, so a
    // stay just outside it on either end is caught.
    auto exit = std::find(journal.begin(), journal.end(), "Zone.TriggerExit:Ball");
    EXPECT_EQ(size_t(std::count(journal.begin(), enter, "Zone.TriggerStay:Ball")), 0u);
    EXPECT_EQ(size_t(std::count(exit, journal.end(), "Zone.TriggerStay:Ball")), 0u);
    // Falling from rest, the ball's 1.5 m of overlap take it about a quarter second: ~12 steps.
    EXPECT_GE(Count("Zone.TriggerStay:Ball"), 8u);
    EXPECT_LE(Count("Zone.TriggerStay:Ball"), 16u);
    EXPECT_EQ(Count("Zone.TriggerStay:Ball"), Count("Ball.TriggerStay:Zone"));
}

// A sleeping body no longer moves, yet its overlap goes on, so the stays must not depend on the
// body being awake.
TEST_F(PhysicsContact, TriggerStaysWhileItsVisitorSleeps) {
    Wall("Ground", {0, -1}, {10, 1});
    Object* pocket = Wall("Pocket", {0, 0}, {2, 2});
    Shape(pocket).SetTrigger(true);
    Object* ball = Ball("Ball", {0, 0});
    Listen(pocket);
    Steps(100);
    ASSERT_TRUE(Body(ball).IsSleeping());
    // Drops the entries from the two seconds of settling, so the count below is exactly one per
    // step for the ten that follow.
    journal.clear();
    Steps(10);
    EXPECT_EQ(Count("Pocket.TriggerStay:Ball"), 10u);
}

TEST_F(PhysicsContact, CollisionNamesTheOtherAndWhereItTouched) {
    Object* ground = Wall("Ground", {0, -1}, {10, 1});
    ground->tag = "Ground";
    // The ball rests at y 0 on a ground whose top is at -0.5, so it falls 1 m. That takes about
    // 0.45 s, or 23 of the 50 steps.
    Object* ball = Ball("Ball", {2, 1});
    ContactLog* log = Listen(ball);
    Steps(50);

    ASSERT_FALSE(log->contacts.empty());
    // The log keeps collision enters and exits but no stays, so the front one is the landing. It
    // is told from the ball's side: collider is the ball's own and other is the ground.
    const Contact& hit = log->contacts.front();
    EXPECT_EQ(hit.other, ground);
    EXPECT_EQ(hit.other->tag, "Ground");
    EXPECT_EQ(hit.otherCollider, &Shape(ground));
    EXPECT_EQ(hit.collider, &Shape(ball));
    EXPECT_NEAR(hit.point.x, 2, 0.05f);
    EXPECT_NEAR(hit.point.y, -0.5f, 0.05f);
    EXPECT_NEAR(hit.normal.y, -1, 1e-3f) << "from the ball towards the ground";
    // Dropped from 1 m above: v = sqrt(2 g h).
    EXPECT_NEAR(hit.relativeVelocity.y, 4.43f, 0.3f) << "the ground comes up at the falling ball";

    journal.clear();
    // The impulse must clearly lift the ball off within five steps, or no exit would be heard.
    Body(ball).AddImpulse({0, 10});
    Steps(5);
    EXPECT_EQ(WithoutStays(journal), (Journal{"Ball.CollisionExit:Ground"}));
}

// The ball starts just touching the ground, so the contact begins in the first step. Twenty stays
// in twenty steps mean that the step of the enter brings a stay too.
TEST_F(PhysicsContact, CollisionStaysWhileResting) {
    Wall("Ground", {0, -1}, {10, 1});
    Object* ball = Ball("Ball", {0, 0});
    Listen(ball);
    Steps(20);
    EXPECT_EQ(Count("Ball.CollisionEnter:Ground"), 1u);
    EXPECT_EQ(Count("Ball.CollisionStay:Ground"), 20u);
}

// The wheel has a collider but no body of its own, so its contact is heard by the wheel and by the
// car that carries the body. The ground hears it once, and the name it gets is the wheel's, not
// the car's.
TEST_F(PhysicsContact, ChildCollidersReportToTheirObjectAndTheirBody) {
    Object* ground = Wall("Ground", {0, -1}, {10, 1});
    Object* car = scene().CreateObject("Car");
    car->AddComponent<Rigidbody>();
    Object* wheel = car->CreateChild("Wheel");
    // Puts the wheel's lowest point at -0.5, right on the ground's top.
    wheel->SetLocalPosition({1, 0});
    wheel->AddComponent<CircleCollider>(0.5f);
    Listen(car);
    Listen(wheel);
    Listen(ground);
    Steps(10);
    EXPECT_EQ(Shape(wheel).AttachedRigidbody(), car->GetComponent<Rigidbody>());
    EXPECT_EQ(WithoutStays(journal),
              (Journal{"Ground.CollisionEnter:Wheel", "Wheel.CollisionEnter:Ground", "Car.CollisionEnter:Ground"}));
}

TEST_F(PhysicsContact, ColliderOfManyShapesEntersOnce) {
    Wall("Ground", {0, -1}, {10, 1});
    Object* comb = scene().CreateObject("Comb");
    comb->AddComponent<Rigidbody>();
    // A concave outline: three teeth pointing down, cut into several triangles.
    comb->AddComponent<PolygonCollider>(std::vector<Vec2>{
        {-1.5f, 1}, {-1.5f, 0}, {-1, 0.5f}, {-0.5f, 0}, {0, 0.5f}, {0.5f, 0}, {1, 0.5f}, {1.5f, 0}, {1.5f, 1}});
    Listen(comb);
    Steps(60);
    EXPECT_EQ(WithoutStays(journal), (Journal{"Comb.CollisionEnter:Ground"}));
    // It lands after about 16 steps; one stay per step after that, not one per tooth.
    EXPECT_GT(Count("Comb.CollisionStay:Ground"), 30u);
    // Sixty steps less about 16 in the air leave some 44 stays. Two shapes reporting separately
    // would already give about 88, well over this bound.
    EXPECT_LT(Count("Comb.CollisionStay:Ground"), 50u);
}

// Destroys both itself and what it hit from inside the handler.
class Destroyer : public Component {
public:
    // Points to a counter in the test, because the component is gone by the time the count is
    // read. It must be set before the first contact, since the handlers use it unchecked.
    int* heard = nullptr;
    void OnCollisionEnter(const Contact& c) override {
        ++*heard;
        c.other->Destroy();
        object().Destroy();
    }
    // Stay and exit add to the same count as the enter, so any callback after the object's
    // destruction shows as more than 1.
    void OnCollisionStay(const Contact&) override { ++*heard; }
    void OnCollisionExit(const Contact&) override { ++*heard; }
};

TEST_F(PhysicsContact, HandlerMayDestroyBothObjects) {
    // Without gravity, A travels straight at B, and B and C stay together until the hit.
    physics().SetGravity({0, 0});
    Object* a = Ball("A", {-1, 0});
    Object* b = Ball("B", {1, 0});
    Object* c = Ball("C", {1, 0.99f});  // touches B throughout
    // The gap between A and B is 1 m, so they meet after about 0.2 s, or ten steps. A is then
    // still about 1.4 m from C, centre to centre, and does not touch it.
    Body(a).SetVelocity({5, 0});
    int heard = 0;
    a->AddComponent<Destroyer>()->heard = &heard;
    Listen(b);
    Listen(c);
    Steps(30);
    EXPECT_EQ(heard, 1) << "the enter only: its stay and exit went with it";
    EXPECT_EQ(WithoutStays(journal), (Journal{"B.CollisionEnter:C", "C.CollisionEnter:B", "C.CollisionExit:B"}))
        << "B heard nothing of A, destroyed before its turn; C heard B go";
    EXPECT_EQ(scene().ObjectCount(), 1u);
    EXPECT_EQ(scene().Find("C"), c);
}

// Drops a new ball from the point of each first contact.
class Spawner : public Component {
public:
    // Also serves as the guard: once it is set, further contacts create nothing.
    Object* spawned = nullptr;
    void OnCollisionEnter(const Contact& c) override {
        if (spawned) return;
        spawned = scene().CreateObject("Spawned");
        // Touching the ground at y -0.5 puts the new ball at 2.5, clear of the old one, whose top
        // is at 0.5.
        spawned->SetPosition(c.point + Vec2{0, 3});
        spawned->AddComponent<Rigidbody>();
        spawned->AddComponent<CircleCollider>(0.25f);
        // Reparenting and retyping in a handler are fine too.
        object().SetParent(spawned);
        // From here gravity no longer moves the old ball, so it stays where it landed although its
        // new parent is falling.
        c.collider->AttachedRigidbody()->SetType(BodyType::KINEMATIC);
    }
};

TEST_F(PhysicsContact, HandlerMayCreateAndChangeBodies) {
    Wall("Ground", {0, -1}, {10, 1});
    Object* ball = Ball("Ball", {0, 1});
    auto* spawner = ball->AddComponent<Spawner>();
    Steps(40);
    ASSERT_NE(spawner->spawned, nullptr);
    // The old ball lands after about 23 steps and the new one needs some 30 more to reach it, so
    // at step 40 the log is attached in time for that landing.
    Listen(spawner->spawned);
    Steps(100);
    EXPECT_EQ(journal.front(), "Spawned.CollisionEnter:Ball");
    EXPECT_NEAR(ball->Position().y, 0, 0.05f) << "kinematic now; the spawned ball lands on it";
}

TEST_F(PhysicsContact, DestroyedCollidersExitAtOnce) {
    Wall("Ground", {0, -1}, {10, 1});
    Object* zone = Wall("Zone", {0, 0}, {1, 1});
    Shape(zone).SetTrigger(true);
    Object* ball = Ball("Ball", {0, 0});
    Listen(ball);
    Steps(5);
    journal.clear();
    zone->Destroy();
    // The zone goes first and the ground second, and the exits are expected in that same order.
    scene().Find("Ground")->Destroy();
    Frames(1, 0.001f);  // no step: heard as they go
    EXPECT_EQ(journal, (Journal{"Ball.TriggerExit:Zone", "Ball.CollisionExit:Ground"}));
}

TEST_F(PhysicsContact, SwitchingAColliderOffExitsItsContacts) {
    Object* ground = Wall("Ground", {0, -1}, {10, 1});
    Object* ball = Ball("Ball", {0, 0});
    Listen(ground);
    Steps(5);
    journal.clear();
    // The listener sits on the ground, the side that stays, so this shows that the remaining
    // partner is told.
    Shape(ball).SetEnabled(false);
    Steps(1);
    EXPECT_EQ(journal, (Journal{"Ground.CollisionExit:Ball"}));
    Steps(10);
    EXPECT_LT(ball->Position().y, -0.1f) << "nothing holds it up";
}

TEST_F(PhysicsContact, IgnoredPairsPassThroughUntilRestored) {
    Object* ground = Wall("Ground", {0, -1}, {10, 1});
    Object* a = Ball("A", {-2, 0});
    Object* b = Ball("B", {2, 0});
    // The pair is given in one order here and asked for in the other below, so the rule must hold
    // both ways round.
    physics().IgnoreCollision(&Shape(a), &Shape(ground));
    EXPECT_TRUE(physics().IsIgnoring(&Shape(ground), &Shape(a)));
    Steps(10);
    // Ten steps are 0.2 s, in which free fall covers about 0.2 m, so the bound asks for a drop
    // with nothing slowing it.
    EXPECT_LT(a->Position().y, -0.2f);
    EXPECT_NEAR(b->Position().y, 0, 0.02f);

    // Ignoring a resting pair ends the contact too.
    physics().IgnoreCollision(&Shape(b), &Shape(ground));
    Steps(10);
    EXPECT_LT(b->Position().y, -0.2f);

    physics().IgnoreCollision(&Shape(b), &Shape(ground), false);
    // The ball has sunk into the ground by now. It must be put back on top and at rest, or the
    // restored contact would start from a deep overlap.
    Body(b).SetPosition({2, 0});
    Body(b).SetVelocity({0, 0});
    Steps(10);
    EXPECT_NEAR(b->Position().y, 0, 0.02f);
}

TEST_F(PhysicsContact, IgnoredPairsDieWithTheirCollider) {
    Object* ground = Wall("Ground", {0, -1}, {10, 1});
    Object* a = Ball("A", {0, 0});
    // Kept only as a key for the question at the end, when the collider itself is gone. An entry
    // left behind would also apply to a later collider placed at the same address.
    Collider* shape = &Shape(a);
    physics().IgnoreCollision(shape, &Shape(ground));
    a->Destroy();
    Steps(1);
    EXPECT_FALSE(physics().IsIgnoring(shape, &Shape(ground)));
}

TEST_F(PhysicsContact, LayerMatrixFiltersPairsOfLayers) {
    Object* ground = Wall("Ground", {0, -1}, {20, 1});
    ground->layer = 4;
    Object* ghost = Ball("Ghost", {-2, 0});
    ghost->layer = 3;
    Object* stone = Ball("Stone", {2, 0});
    stone->layer = 5;
    // Set as 3 with 4 and read back as 4 with 3, so one call must cover both orders. Layer 5 is
    // untouched and shows that the change stays with its pair.
    physics().SetLayerCollision(3, 4, false);
    EXPECT_FALSE(physics().LayersCollide(4, 3));
    EXPECT_TRUE(physics().LayersCollide(5, 4));
    Steps(10);
    EXPECT_LT(ghost->Position().y, -0.2f);
    EXPECT_NEAR(stone->Position().y, 0, 0.02f);

    // A layer change is seen at the next step, and contacts on it go.
    stone->layer = 3;
    Steps(10);
    EXPECT_LT(stone->Position().y, -0.2f);
}

TEST_F(PhysicsContact, ColliderTurnedTriggerLetsBodiesThrough) {
    Object* ground = Wall("Ground", {0, -1}, {10, 1});
    Object* ball = Ball("Ball", {0, 0});
    Listen(ball);
    Steps(5);
    Shape(ground).SetTrigger(true);
    Steps(10);
    // Turning the ground into a trigger ends the collision before the trigger contact begins, so a
    // handler never has both kinds open for one pair here.
    EXPECT_EQ(WithoutStays(journal),
              (Journal{"Ball.CollisionEnter:Ground", "Ball.CollisionExit:Ground", "Ball.TriggerEnter:Ground"}));
    EXPECT_LT(ball->Position().y, -0.2f);
    // The ball has sunk only a little way into the 1 m thick box, so it still overlaps. Asking its
    // collider and asking its body must agree.
    EXPECT_TRUE(Shape(ball).IsTouching(Shape(ground)));
    EXPECT_TRUE(Body(ball).IsTouching(Shape(ground)));
}
