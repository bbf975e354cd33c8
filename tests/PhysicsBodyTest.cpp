/*
 * Rigid bodies are stepped at a fixed 0.02 s and compared with values worked out by hand. The
 * tests cover falling, bouncing, mass and forces, changes of body type, sleep, and the two-way
 * link between a scene object's pose and its body. Many switch gravity off first so that only the
 * effect under test moves anything. Steps() advances the world, so changes made by code are
 * generally checked after at least one step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

using namespace cp;

class PhysicsBody : public PhysicsFixture {};

TEST_F(PhysicsBody, GravityScaleDecidesHowABodyFalls) {
    // 50 steps of semi-implicit Euler from rest: y = -scale * g * dt^2 * 50 * 51 / 2.
    const float fallen = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
    // The distance comes to about 5.003, so scale 0.5 falls about 2.5, -1 rises 5.003 and 0 stays
    // put. After 50 steps, one second, the speed is 9.81 times the scale.
    for (float scale : {1.0f, -1.0f, 0.5f, 0.0f}) {
        Object* ball = Ball("Ball", {0, 0});
        Body(ball).SetGravityScale(scale);
        Steps(50);
        EXPECT_NEAR(ball->Position().y, -scale * fallen, 0.01f) << "scale " << scale;
        EXPECT_NEAR(Body(ball).Velocity().y, -9.81f * scale, 0.01f) << "scale " << scale;
        // The next ball starts at the same place, so this one is destroyed and a step run before
        // it is made.
        ball->Destroy();
        Steps(1);
    }
}

TEST_F(PhysicsBody, BouncyBallRicochetsWithoutLosingSpeed) {
    physics().SetGravity({0, 0});
    for (auto [name, at, size] : {std::tuple{"Left", Vec2{-5, 0}, Vec2{1, 10}}, {"Right", {5, 0}, {1, 10}},
                                  {"Bottom", {0, -5}, {10, 1}}, {"Top", {0, 5}, {10, 1}}})
        Wall(name, at, size)->GetComponent<Collider>()->SetMaterial({0, 1});
    Object* ball = Ball("Ball", {0, 0}, 0.25f);
    Shape(ball).SetMaterial({0, 1});
    Listen(ball);
    Body(ball).SetVelocity({7, 3});
    float start = Body(ball).Velocity().Length();

    Steps(1500);  // 30 s
    // With the stay events filtered out, each bounce leaves two entries in the journal, one for
    // the start of contact and one for its end.
    size_t bounces = WithoutStays(journal).size() / 2;
    EXPECT_GT(bounces, 30u);
    // The starting speed is the root of 49 + 9, about 7.62, so 3% allows a drift of about 0.23
    // over the 30 s.
    EXPECT_NEAR(Body(ball).Velocity().Length(), start, start * 0.03f);
    // The walls are centred at 5 and are 1 thick, which puts their inner faces at 4.5. A ball
    // beyond that has gone through.
    EXPECT_LT(std::abs(ball->Position().x), 4.5f);
    EXPECT_LT(std::abs(ball->Position().y), 4.5f);
    EXPECT_NEAR(Body(ball).AngularVelocity(), 0, 0.01f) << "no friction, no spin";
}

TEST_F(PhysicsBody, MovingTheObjectTeleportsTheBodyAndKeepsItsVelocity) {
    physics().SetGravity({0, 0});
    Object* ball = Ball("Ball", {0, 0});
    Body(ball).SetVelocity({1, 0});
    Steps(1);
    ball->SetPosition({10, 10});
    Steps(1);
    // The body jumps to x = 10 and then moves for one step at its old speed: 10 + 1 * 0.02 =
    // 10.02.
    EXPECT_NEAR(ball->Position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(ball->Position().y, 10, 1e-4f);
    EXPECT_NEAR(Body(ball).Position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(Body(ball).Velocity().x, 1, 1e-4f);
}

TEST_F(PhysicsBody, ParentsMovedByCodeCarryTheirChildBodies) {
    physics().SetGravity({0, 0});
    Object* cart = scene().CreateObject("Cart");
    Object* ball = Ball("Ball", {1, 0});
    ball->SetParent(cart);
    Steps(1);
    cart->SetPose({5, 0}, 90);
    Steps(1);
    // The ball sits at (1, 0) in the cart. Turned by 90 degrees that offset becomes (0, 1), and
    // added to the cart's (5, 0) it gives (5, 1).
    EXPECT_NEAR(Body(ball).Position().x, 5, 1e-4f);
    EXPECT_NEAR(Body(ball).Position().y, 1, 1e-4f);
    EXPECT_NEAR(Body(ball).Rotation(), 90, 1e-3f);
}

// Writing a parent body's pose after its child's would drag the child along twice.
TEST_F(PhysicsBody, NestedBodiesFallTogetherWhateverTheirOrder) {
    Object* parent = Ball("Parent", {0, 0});
    Object* child = Ball("Child", {0, 2});
    child->SetParent(parent);
    Steps(50);
    // Both bodies fall the same distance, so the gap must stay 2 in the world as well as in the
    // parent's space.
    EXPECT_NEAR(child->Position().y - parent->Position().y, 2, 1e-3f);
    EXPECT_NEAR(child->LocalPosition().y, 2, 1e-3f);
}

TEST_F(PhysicsBody, BodyTypeSwitchesAtRunTime) {
    Object* ball = Ball("Ball", {0, 0});
    Rigidbody& rb = Body(ball);
    Steps(10);
    EXPECT_LT(rb.Velocity().y, -1);

    rb.SetType(BodyType::STATIC);
    // The height reached while falling, kept as the reference for the static and kinematic parts
    // below.
    float y = ball->Position().y;
    Steps(10);
    EXPECT_EQ(ball->Position().y, y);
    EXPECT_EQ(rb.Mass(), 0);

    rb.SetType(BodyType::KINEMATIC);
    rb.SetVelocity({2, 0});
    Steps(10);
    // Ten steps at speed 2 cover 2 * 0.02 * 10 = 0.4.
    EXPECT_NEAR(ball->Position().x, 0.4f, 1e-4f);
    EXPECT_EQ(ball->Position().y, y) << "no gravity on kinematic bodies";

    rb.SetType(BodyType::DYNAMIC);
    // Clears the sideways speed from the kinematic part. From rest, ten steps then fall about
    // 0.22, well past the 0.1 asked for.
    rb.SetVelocity({0, 0});
    Steps(10);
    EXPECT_LT(ball->Position().y, y - 0.1f);
    EXPECT_GT(rb.Mass(), 0);
}

TEST_F(PhysicsBody, KinematicMovePositionArrivesAndPushesWhatIsInTheWay) {
    physics().SetGravity({0, 0});
    Object* pusher = Ball("Pusher", {0, 0}, 0.5f, BodyType::KINEMATIC);
    Object* ball = Ball("Ball", {1.2f, 0}, 0.5f);
    for (int i = 1; i <= 10; ++i) {
        // Each step asks for 0.1 more, which is a speed of 5. The two radii add up to 1 and the
        // ball starts at 1.2, so contact comes after about two steps.
        Body(pusher).MovePosition({0.1f * float(i), 0});
        Body(pusher).MoveRotation(9.0f * float(i));
        Steps(1);
    }
    EXPECT_FLOAT_EQ(pusher->Position().x, 1.0f);
    EXPECT_NEAR(pusher->Rotation(), 90, 1e-3f);
    EXPECT_EQ(Body(pusher).Velocity(), Vec2{}) << "the move's velocity lasts one step";
    EXPECT_GT(Body(ball).Velocity().x, 1);
    // The pusher stops at 1.0, so a ball that was pushed and not passed through must be more than
    // one further along.
    EXPECT_GT(ball->Position().x, 2.0f);
}

TEST_F(PhysicsBody, MassComesFromDensityUnlessSet) {
    physics().SetGravity({0, 0});
    Object* box = scene().CreateObject("Box");
    auto* rb = box->AddComponent<Rigidbody>();
    box->AddComponent<BoxCollider>(Vec2{2, 1})->SetDensity(3);
    // Area times density: 2 * 1 * 3 = 6.
    EXPECT_NEAR(rb->Mass(), 6, 1e-4f);
    rb->SetMass(2);
    EXPECT_FLOAT_EQ(rb->Mass(), 2);
    box->AddComponent<CircleCollider>(0.5f);
    EXPECT_FLOAT_EQ(rb->Mass(), 2) << "kept when shapes change";
    rb->AddImpulse({4, 0});
    // The impulse is divided by the mass that was set: 4 / 2 = 2. With the automatic mass it would
    // be smaller.
    EXPECT_FLOAT_EQ(rb->Velocity().x, 2);
    rb->UseAutoMass();
    // Both shapes count again: 6 for the box plus the circle's area, pi * 0.25, at density 1,
    // about 6.785.
    EXPECT_NEAR(rb->Mass(), 6 + kPi * 0.25f, 1e-4f);
}

TEST_F(PhysicsBody, ForcesActForOneStepAndTorqueTurns) {
    physics().SetGravity({0, 0});
    Object* ball = Ball("Ball", {0, 0});
    Rigidbody& rb = Body(ball);
    rb.SetMass(1);
    rb.SetAngularDrag(0);
    rb.AddForce({50, 0});  // 1 N s over one 0.02 s step
    rb.AddTorque(1);
    Steps(5);
    // Five steps have run, so a force that was not cleared after the first would have given a
    // speed of 5.
    EXPECT_NEAR(rb.Velocity().x, 1, 1e-4f);
    EXPECT_GT(rb.AngularVelocity(), 0) << "counter-clockwise";
}

TEST_F(PhysicsBody, SwitchedOffBodiesLeaveTheSimulationAndComeBack) {
    Object* ball = Ball("Ball", {0, 0});
    Steps(5);
    ball->SetActive(false);
    // Read after the switch-off, so any movement in the following steps shows up as a difference.
    float y = ball->Position().y;
    Steps(10);
    EXPECT_EQ(ball->Position().y, y);
    EXPECT_EQ(physics().OverlapPoint({0, y}), nullptr) << "nor do queries see them";
    ball->SetActive(true);
    Steps(5);
    EXPECT_LT(ball->Position().y, y);

    // This time only the component is switched off while its object stays active; the body must
    // stop just the same.
    Body(ball).SetEnabled(false);
    y = ball->Position().y;
    Steps(5);
    EXPECT_EQ(ball->Position().y, y);
}

TEST_F(PhysicsBody, SleepsAndWakes) {
    Wall("Ground", {0, -1}, {10, 1});
    Object* ball = Ball("Ball", {0, 0});
    // Three seconds are enough for the ball to land and lie still until the engine puts it to
    // sleep.
    Steps(150);
    EXPECT_TRUE(Body(ball).IsSleeping());
    // Woken before the impulse, so the push acts on a body that is taking part in the simulation
    // again.
    Body(ball).WakeUp();
    Body(ball).AddImpulse({0, 5});
    Steps(5);
    EXPECT_GT(ball->Position().y, 0.1f);
}
