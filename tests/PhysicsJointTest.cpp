/*
 * Checks that each kind of joint holds, pulls or drives its bodies as its settings say, and lets
 * go cleanly when it or a body is taken away. The tests set up a joint, run fixed steps and
 * compare positions, angles or speeds with values worked out from the formulas of motion. Where a
 * peak matters, such as an overshoot or a lowest angle, the state is sampled after every step,
 * because the final state would not show it. A joint with no connected body is tied to the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "platform/physics/DistanceJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/SpringJoint.h"
#include "platform/physics/TargetJoint.h"

using namespace cp;

class PhysicsJoint : public PhysicsFixture {
protected:
    // A 2 x 0.2 bar hinged to the world at its left end, lying along +x.
    HingeJoint* HingedBar(const std::string& name) {
        Object* bar = scene().CreateObject(name);
        bar->SetPosition({1, 0});
        bar->AddComponent<Rigidbody>();
        bar->AddComponent<BoxCollider>(Vec2{2, 0.2f});
        auto* hinge = bar->AddComponent<HingeJoint>();
        // The anchor is in the bar's own space: the centre at x 1 plus -1 puts the hinge at the
        // world's origin.
        hinge->SetAnchor({-1, 0});
        return hinge;
    }
};

TEST_F(PhysicsJoint, TargetJointPullsItsBodyToTheTarget) {
    Object* ball = Ball("Ball", {0, 0});
    auto* pull = ball->AddComponent<TargetJoint>();
    Steps(1);
    EXPECT_EQ(pull->Target(), Vec2{}) << "holds where it was built";
    for (Vec2 target : {Vec2{3, 2}, Vec2{-2, 1}}) {
        pull->SetTarget(target);
        // Two seconds let the swing die out, so both the distance and the remaining speed can be
        // held to small bounds.
        Steps(100);
        // Gravity sags the spring by g / (2 pi f)^2 = 1 cm.
        EXPECT_LT(Vec2::Distance(ball->Position(), target), 0.02f);
        EXPECT_LT(Body(ball).Velocity().Length(), 0.05f);
    }
}

TEST_F(PhysicsJoint, TargetJointIsLimitedByItsMaxForce) {
    Object* ball = Ball("Ball", {0, 0});
    // With a mass of 1 the weight is 9.81, so a pull of at most 5 leaves at least 4.81 downwards.
    // In half a second that moves the ball about 0.6 m, past the bound of 0.5.
    Body(ball).SetMass(1);
    auto* pull = ball->AddComponent<TargetJoint>();
    pull->SetMaxForce(5);  // less than its weight
    pull->SetTarget({0, 1});
    Steps(25);
    EXPECT_LT(ball->Position().y, -0.5f);
}

TEST_F(PhysicsJoint, HingeMotorTurnsAtItsSpeed) {
    physics().SetGravity({0, 0});
    Object* wheel = Ball("Wheel", {0, 0});
    auto* hinge = wheel->AddComponent<HingeJoint>();
    hinge->SetMotorSpeed(90);
    hinge->SetMaxMotorTorque(100);
    hinge->SetUseMotor(true);
    // One second at 90 degrees a second makes a quarter turn, which is why speed and rotation are
    // both expected near 90 in size.
    Steps(50);
    EXPECT_NEAR(hinge->JointSpeed(), 90, 0.5f);
    EXPECT_NEAR(Body(wheel).AngularVelocity(), -90, 0.5f) << "hinged to the world, the body turns the other way";
    EXPECT_NEAR(wheel->Rotation(), -90, 3);
    EXPECT_NEAR(wheel->Position().x, 0, 1e-3f);

    // With the motor off and the spin cleared, any turning seen afterwards could come only from a
    // motor still at work.
    hinge->SetUseMotor(false);
    Body(wheel).SetAngularVelocity(0);
    Steps(10);
    EXPECT_NEAR(Body(wheel).AngularVelocity(), 0, 0.5f);
}

TEST_F(PhysicsJoint, HingeMotorDrivesTheConnectedBody) {
    physics().SetGravity({0, 0});
    // The base is static, so only the arm can answer the motor.
    Object* base = Ball("Base", {0, 0}, 0.5f, BodyType::STATIC);
    Object* arm = Ball("Arm", {0, 0}, 0.2f);
    auto* hinge = base->AddComponent<HingeJoint>();
    hinge->SetConnectedBody(&Body(arm));
    hinge->SetMotorSpeed(-45);
    hinge->SetUseMotor(true);
    Steps(50);
    // Here the moving body is the connected one, so its spin has the same sign as the motor speed,
    // unlike the wheel hinged to the world.
    EXPECT_NEAR(Body(arm).AngularVelocity(), -45, 0.5f);
}

TEST_F(PhysicsJoint, HingeLimitsHold) {
    struct Case {
        bool limits;
        // Read only in the case without limits, as the angle the bar must swing past. The limited
        // case compares with -30 itself.
        float lowest;  // lowest rotation the falling bar reaches
    };
    for (Case c : {Case{true, -30}, Case{false, -150}}) {
        HingeJoint* hinge = HingedBar("Bar");
        hinge->SetLimits(30, -30);  // either order
        hinge->SetUseLimits(c.limits);
        // The bar starts level and falls clockwise, which is negative rotation, so the lowest
        // value is the furthest swing. The free bar swings back again, so its last angle alone
        // would say little.
        float lowest = 0;
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            lowest = std::min(lowest, hinge->object().Rotation());
        }
        if (c.limits) {
            EXPECT_NEAR(lowest, -30, 1.5f);
            EXPECT_NEAR(hinge->JointAngle(), 30, 1.5f) << "the world's angle relative to the bar";
            EXPECT_NEAR(hinge->object().TransformPoint({-1, 0}).x, 0, 0.01f) << "still on its hinge";
        } else {
            EXPECT_LT(lowest, c.lowest);
        }
        // Each case builds its own bar. The step after this lets the old one go before the next is
        // made at the same place.
        hinge->object().Destroy();
        Steps(1);
    }
}

// A rag-doll's limb is a child object with a body of its own, hinged to its parent's.
TEST_F(PhysicsJoint, RagDollLimbStaysOnItsHinge) {
    Wall("Ground", {0, -3}, {20, 1});
    Object* torso = scene().CreateObject("Torso");
    torso->AddComponent<Rigidbody>();
    torso->AddComponent<BoxCollider>(Vec2{0.6f, 1});
    Object* leg = torso->CreateChild("Leg");
    // The leg's centre is at y -1 and its anchor 0.5 above that, so the hip lies at (0.2, -0.5) on
    // the torso's lower edge.
    leg->SetLocalPosition({0.2f, -1});
    leg->AddComponent<Rigidbody>();
    leg->AddComponent<BoxCollider>(Vec2{0.2f, 0.8f});
    auto* hip = leg->AddComponent<HingeJoint>();
    hip->SetConnectedBody(&Body(torso));
    hip->SetAnchor({0, 0.5f});
    hip->SetLimits(-45, 45);
    hip->SetUseLimits(true);
    // The spin makes the leg swing against its limits during the fall, not only on landing.
    Body(torso).SetAngularVelocity(120);
    // The hip seen from both bodies: the leg's anchor and the matching point of the torso. With a
    // perfect hinge the two coincide, so their distance is how far the joint has been pulled
    // apart.
    auto gap = [&] { return Vec2::Distance(leg->TransformPoint({0, 0.5f}), torso->TransformPoint({0.2f, -0.5f})); };
    float widest = 0;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        widest = std::max(widest, gap());
        ASSERT_LE(std::abs(hip->JointAngle()), 50) << "step " << i << " (a limit gives a little on impact)";
    }
    EXPECT_LT(widest, 0.1f) << "the hinge gives a little on impact, no more";
    // During the fall the gap may open to 0.1, but after three seconds it must have closed again.
    EXPECT_LT(gap(), 0.005f);
    EXPECT_LT(torso->Position().y, -1) << "it fell to the ground";
}

TEST_F(PhysicsJoint, SpringSettlesWhereItsStiffnessHoldsTheWeight) {
    Object* ball = Ball("Ball", {0, -1});
    auto* spring = ball->AddComponent<SpringJoint>();
    spring->SetConnectedAnchor({0, 0});
    spring->SetFrequency(2);
    // Well below 1, so the ball swings past its resting place. The first swing should reach about
    // 1.5 times the resting stretch, which the 1.3 at the end allows for.
    spring->SetDampingRatio(0.2f);
    Steps(1);
    EXPECT_NEAR(spring->Distance(), 1, 1e-4f) << "measured when built";
    float longest = 0;
    // Six seconds are enough for a spring this lightly damped to come to rest.
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        longest = std::max(longest, -ball->Position().y);
    }
    // Stretch at rest: g / (2 pi f)^2.
    float stretch = 9.81f / (4 * kPi * kPi * 4);
    // At a frequency of 2 the stretch is 9.81 / 157.9, about 0.062 m, so the ball hangs about
    // 1.062 m below the anchor.
    EXPECT_NEAR(-ball->Position().y, 1 + stretch, 0.005f);
    EXPECT_GT(longest, 1 + stretch * 1.3f) << "it overshoots before settling";
}

TEST_F(PhysicsJoint, DistanceJointIsARodOrARope) {
    for (bool rope : {false, true}) {
        Object* ball = Ball("Ball", {1, 0});
        auto* link = ball->AddComponent<DistanceJoint>();
        link->SetConnectedAnchor({0, 0});
        link->SetMaxDistanceOnly(rope);
        // Unhindered, the ball would cover 1.2 m in the 20 steps while falling a little, and so
        // come within about 0.4 m of the anchor. The rope allows that, since it only stops the
        // ball going further out, while the rod keeps it at 1 m throughout.
        Body(ball).SetVelocity({-3, 0});  // towards the anchor
        float shortest = 1;
        for (int i = 0; i < 20; ++i) {
            Steps(1);
            shortest = std::min(shortest, ball->Position().Length());
        }
        if (rope)
            EXPECT_LT(shortest, 0.6f);
        else
            EXPECT_NEAR(shortest, 1, 0.01f);
        ball->Destroy();
        Steps(1);
    }
}

TEST_F(PhysicsJoint, RemovedJointLetsGoAndANewOneHoldsAgain) {
    Object* ball = Ball("Ball", {0, 0});
    auto* pull = ball->AddComponent<TargetJoint>();
    Steps(10);
    EXPECT_NEAR(ball->Position().y, 0, 0.02f);
    ball->RemoveComponent(pull);
    Steps(10);
    EXPECT_LT(ball->Position().y, -0.15f);

    // The target is given because a new joint holds where it is built, which by now is below the
    // start.
    ball->AddComponent<TargetJoint>()->SetTarget({0, 0});
    Steps(100);
    EXPECT_NEAR(ball->Position().y, 0, 0.02f);
}

TEST_F(PhysicsJoint, SwitchedOffJointLetsGoUntilSwitchedOn) {
    Object* ball = Ball("Ball", {0, 0});
    auto* pull = ball->AddComponent<TargetJoint>();
    pull->SetEnabled(false);
    Steps(10);
    EXPECT_FALSE(pull->IsBuilt());
    EXPECT_LT(ball->Position().y, -0.15f);
    // Set while the joint is off and not built, so the value must be kept and used when it is
    // built again.
    pull->SetTarget({0, 0});
    pull->SetEnabled(true);
    Steps(100);
    EXPECT_NEAR(ball->Position().y, 0, 0.02f);
}

// Two bodies joined by a hinge, torn down in every order (clean under AddressSanitizer).
TEST_F(PhysicsJoint, TearDownInAnyOrder) {
    struct Case {
        const char* what;
        // Gets the hinge's own object and the connected one, so a case can take away either side,
        // both or only a component.
        std::function<void(Object& a, Object& b)> tearDown;
        bool jointSurvives;
    };
    // Losing either body or the joint component ends the hinge. Switching the connected object off
    // does not: the joint stays built.
    const Case cases[] = {
        {"connected object first", [](Object&, Object& b) { b.Destroy(); }, false},
        {"joint's object first", [](Object& a, Object&) { a.Destroy(); }, false},
        {"both at once", [](Object& a, Object& b) { b.Destroy(), a.Destroy(); }, false},
        {"connected body only", [](Object&, Object& b) { b.RemoveComponent(b.GetComponent<Rigidbody>()); }, false},
        {"own body only", [](Object& a, Object&) { a.RemoveComponent(a.GetComponent<Rigidbody>()); }, false},
        {"joint only", [](Object& a, Object&) { a.RemoveComponent(a.GetComponent<HingeJoint>()); }, false},
        {"connected switched off", [](Object&, Object& b) { b.SetActive(false); }, true},
        {"left to the scene", [](Object&, Object&) {}, true},
    };
    for (const Case& c : cases) {
        Object* a = Ball("A", {0, 0});
        Object* b = Ball("B", {1, 0});
        auto* hinge = a->AddComponent<HingeJoint>();
        hinge->SetConnectedBody(&Body(b));
        // A raw pointer could not be asked about a joint that has been removed. The handle tests
        // false then, so IsBuilt() is called only on a living one.
        Handle<HingeJoint> h(hinge);
        // The joint is running before anything is torn down, and the steps afterwards would run
        // into whatever was left behind.
        Steps(2);
        c.tearDown(*a, *b);
        Steps(3);
        EXPECT_EQ(h && h->IsBuilt(), c.jointSurvives) << c.what;
    }
    // The scene's teardown takes the rest.
}
