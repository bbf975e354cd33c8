/*
 * Checks that colliders, bodies and joints stay matched while objects are built, moved under new
 * parents, switched on or off and removed. A collider belongs to the nearest body on its own
 * object or above it, and stands as a static shape when there is none. The tests change the object
 * tree and then ask which body a collider is attached to, or probe the world with rays and points.
 * Some answers are expected at once and others only after a step, because a component is removed
 * as the frame ends.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/HingeJoint.h"

using namespace cp;

class PhysicsLifecycle : public PhysicsFixture {};

TEST_F(PhysicsLifecycle, CollidersJoinTheNearestBodyWhateverTheOrderOfCreation) {
    Object* root = scene().Instantiate([](Object& r) {
        r.name = "Robot";
        Object* arm = r.CreateChild("Arm");
        arm->SetLocalPosition({1, 0});
        Object* hand = arm->CreateChild("Hand");
        hand->SetLocalPosition({1, 0});
        // Shapes before bodies, children before parents.
        hand->AddComponent<CircleCollider>(0.25f);
        arm->AddComponent<BoxCollider>(Vec2{1, 0.2f});
        r.AddComponent<CircleCollider>(0.5f);
        arm->AddComponent<Rigidbody>();
        r.AddComponent<Rigidbody>();
    });
    Object* arm = root->FindChild("Arm");
    Object* hand = root->FindChild("Arm/Hand");
    EXPECT_EQ(Shape(root).AttachedRigidbody(), &Body(root));
    EXPECT_EQ(Shape(arm).AttachedRigidbody(), &Body(arm));
    EXPECT_EQ(Shape(hand).AttachedRigidbody(), &Body(arm));
    // The box gives 1 x 0.2 and the hand's circle pi x 0.25 squared. The root's circle has a body
    // of its own and is not counted.
    EXPECT_NEAR(Body(arm).Mass(), 0.2f + kPi * 0.0625f, 1e-4f);
    // The hand rides on the arm's body, where it was drawn.
    RayHit hit = physics().RayCast({2, 5}, {0, -1});
    // The ray runs down x 2, where the hand sits. The arm's box ends at x 1.5, so only the hand
    // can be hit.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, hand);
}

TEST_F(PhysicsLifecycle, BodyAddedLaterTakesOverStaticColliders) {
    Object* crate = Wall("Crate", {0, 0}, {1, 1});
    Object* lid = crate->CreateChild("Lid");
    lid->SetLocalPosition({0, 0.6f});
    lid->AddComponent<BoxCollider>(Vec2{1, 0.2f});
    Steps(5);
    // An exact comparison is fine here, since a static shape is never moved by the steps.
    EXPECT_EQ(crate->Position().y, 0);
    auto* rb = crate->AddComponent<Rigidbody>();
    // Asked without a step in between, so both colliders must change over as soon as the body is
    // added.
    EXPECT_EQ(Shape(crate).AttachedRigidbody(), rb);
    EXPECT_EQ(Shape(lid).AttachedRigidbody(), rb);
    Steps(10);
    EXPECT_LT(crate->Position().y, -0.1f);
    EXPECT_NEAR(lid->Position().y - crate->Position().y, 0.6f, 1e-4f);
}

TEST_F(PhysicsLifecycle, CollidersOutliveTheirBodyAsStaticShapes) {
    Object* ball = Ball("Ball", {0, 0});
    Object* ring = ball->CreateChild("Ring");
    ring->AddComponent<CircleCollider>(1.0f)->SetTrigger(true);
    Steps(10);
    ball->RemoveComponent(&Body(ball));
    Steps(1);  // removed as the frame ends
    float y = ball->Position().y;
    EXPECT_EQ(Shape(ball).AttachedRigidbody(), nullptr);
    EXPECT_TRUE(Shape(ball).InWorld());
    EXPECT_TRUE(Shape(ring).InWorld());
    Steps(10);
    EXPECT_EQ(ball->Position().y, y);
    Object* drop = Ball("Drop", {0, y + 3}, 0.2f);
    Steps(60);
    // The drop rests at the ball's radius of 0.5 plus its own 0.2. Had the ring turned solid when
    // it lost its body, the drop would have stopped at 1.2.
    EXPECT_NEAR(drop->Position().y, y + 0.7f, 0.02f) << "lands on the ball, through the ring";
}

TEST_F(PhysicsLifecycle, ReparentedColliderMovesToItsNewBody) {
    physics().SetGravity({0, 0});
    Object* a = Ball("A", {0, 0});
    Object* b = Ball("B", {5, 0});
    Object* tag = a->CreateChild("Tag");
    tag->AddComponent<BoxCollider>(Vec2{0.2f, 0.2f});
    Steps(1);
    EXPECT_EQ(Shape(tag).AttachedRigidbody(), &Body(a));
    // Passing false keeps the local position instead of the world one, so the tag jumps from a's
    // centre to b's.
    tag->SetParent(b, false);  // now at b's centre
    Steps(1);
    EXPECT_EQ(Shape(tag).AttachedRigidbody(), &Body(b));
    Body(b).SetVelocity({0, 1});
    Steps(50);
    EXPECT_NEAR(tag->Position().y, 1, 1e-3f);
    EXPECT_EQ(physics().OverlapPoint(tag->Position()), &Shape(b)) << "the ball is found first; the tag sits inside";
}

TEST_F(PhysicsLifecycle, InactivePartsJoinWhenSwitchedOn) {
    Object* root = scene().Instantiate([](Object& r) {
        r.AddComponent<Rigidbody>(BodyType::KINEMATIC);
        Object* shield = r.CreateChild("Shield");
        shield->SetActive(false);
        shield->AddComponent<CircleCollider>(2.0f);
    });
    Object* shield = root->FindChild("Shield");
    Steps(1);
    EXPECT_FALSE(physics().OverlapPoint({1.5f, 0}));
    shield->SetActive(true);
    // No step runs between the switch and the question, so the shield must join and leave the
    // world at once.
    EXPECT_EQ(physics().OverlapPoint({1.5f, 0}), &Shape(shield));
    shield->SetActive(false);
    EXPECT_EQ(physics().OverlapPoint({1.5f, 0}), nullptr);
}

TEST_F(PhysicsLifecycle, SceneReplacedWithEverythingAlive) {
    engine.RegisterScene("Empty", [](Scene&) {});
    Object* a = Ball("A", {0, 0});
    Object* b = Ball("B", {1, 0});
    Wall("Ground", {0, -2}, {10, 1});
    a->AddComponent<HingeJoint>()->SetConnectedBody(&Body(b));
    // Leaves a body that was never active in the scene, so the teardown also meets one that did
    // not take part in any step.
    Object* never = scene().Instantiate([](Object& r) {
        Object* hidden = r.CreateChild("Hidden");
        hidden->SetActive(false);
        // Its body exists before it was ever switched on.
        hidden->AddComponent<Rigidbody>()->SetVelocity({1, 0});
    });
    ASSERT_NE(never, nullptr);
    Steps(20);
    engine.LoadScene("Empty");
    // The new scene is in place after this step. The checks below then reach it through scene()
    // and physics(), which are asked for again each time.
    Steps(1);
    EXPECT_EQ(scene().ObjectCount(), 0u);
    // The old ground and ball lay under this ray, so a hit would mean that something of them had
    // been carried over.
    EXPECT_EQ(physics().RayCast({0, 5}, {0, -1}).collider, nullptr);
}
