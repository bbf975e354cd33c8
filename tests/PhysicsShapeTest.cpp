#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/ChainCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PolygonCollider.h"

using namespace cp;

class PhysicsShape : public PhysicsFixture {
protected:
    // Where a ray from `from` along `dir` first meets something.
    Vec2 HitPoint(Vec2 from, Vec2 dir) {
        RayHit hit = physics().RayCast(from, dir);
        EXPECT_TRUE(hit);
        return hit.point;
    }
};

TEST_F(PhysicsShape, CollidersTakeTheWorldScaleAndOffset) {
    Object* parent = scene().CreateObject("Parent");
    parent->SetLocalScale({2, 1});
    parent->SetLocalRotation(90);
    Object* box = parent->CreateChild("Box");
    box->AddComponent<BoxCollider>(Vec2{1, 1});  // 2 wide along the parent's x, which points up
    EXPECT_NEAR(HitPoint({0, 5}, {0, -1}).y, 1, 1e-4f);
    EXPECT_NEAR(HitPoint({5, 0}, {-1, 0}).x, 0.5f, 1e-4f);

    Object* ball = scene().CreateObject("Ball");
    ball->SetPose({10, 0}, 90);
    ball->SetLocalScale(2);
    auto* circle = ball->AddComponent<CircleCollider>(0.5f);
    circle->SetOffset({1, 0});  // local: rotated to +y, scaled to 2
    EXPECT_NEAR(HitPoint({10, 10}, {0, -1}).y, 3, 1e-4f);

    ball->SetLocalScale(1);
    EXPECT_NEAR(HitPoint({10, 10}, {0, -1}).y, 3, 1e-4f) << "kept until the next step";
    circle->Rebuild();
    EXPECT_NEAR(HitPoint({10, 10}, {0, -1}).y, 1.5f, 1e-4f);
}

// A shrinking object's shapes shrink with it: touching ones stay in touch,
// and at nearly nothing there is nothing left to hit; it can grow back.
TEST_F(PhysicsShape, ShapesFollowTheObjectsScale) {
    std::vector<std::string> journal;
    Object* tank = scene().CreateObject("Tank");
    tank->AddComponent<Rigidbody>(BodyType::KINEMATIC);
    Object* hull = tank->CreateChild("Hull");
    hull->SetLocalPosition({1, 0});
    hull->AddComponent<BoxCollider>(Vec2{2, 2});  // from 0 to 2 along x, around the tank's origin at 0
    Object* probe = scene().CreateObject("Probe");
    probe->SetPosition({0.5f, 0});
    probe->AddComponent<Rigidbody>()->SetGravityScale(0);
    probe->AddComponent<CircleCollider>(0.2f)->SetTrigger(true);
    probe->AddComponent<ContactLog>()->journal = &journal;
    Steps(2);
    EXPECT_NEAR(HitPoint({5, 0}, {-1, 0}).x, 2, 1e-3f);

    struct Step {
        float scale;
        float edge;  // where a ray from the right meets the hull, or none
    } steps[] = {{0.5f, 1}, {0.3f, 0.6f}, {0.01f, -1}, {1, 2}};
    for (const Step& st : steps) {
        tank->SetLocalScale(st.scale);
        Steps(1);
        RayHit hit = physics().RayCast({5, 0}, {-1, 0});
        if (st.edge < 0) {
            EXPECT_FALSE(hit) << st.scale;
        } else {
            ASSERT_TRUE(hit) << st.scale;
            EXPECT_NEAR(hit.point.x, st.edge, 1e-3f) << st.scale;
        }
    }
    // In place while it only changed size: the probe inside never left, until the hull vanished.
    std::vector<std::string> expected = {"Probe.TriggerEnter:Hull", "Probe.TriggerExit:Hull", "Probe.TriggerEnter:Hull"};
    EXPECT_EQ(WithoutStays(journal), expected);
}

TEST_F(PhysicsShape, PolygonsOfManyCornersAndConcaveOnesCollideAsDrawn) {
    std::vector<Vec2> round;
    for (int i = 0; i < 16; ++i) round.push_back(Vec2::FromAngle(22.5f * float(i)) * 2);
    scene().CreateObject("Round")->AddComponent<PolygonCollider>(round);
    for (float angle : {0.0f, 100.0f, 200.0f, 300.0f}) {
        Vec2 from = Vec2::FromAngle(angle) * 5;
        EXPECT_NEAR(HitPoint(from, -from).Length(), 2, 0.05f) << angle;
    }

    // A cup open at the top: a ray down its middle reaches the bottom, not a hull's lid.
    Object* cup = scene().CreateObject("Cup");
    cup->SetPosition({10, 0});
    cup->AddComponent<PolygonCollider>(std::vector<Vec2>{{-1, 0}, {1, 0}, {1, 2}, {0.8f, 2}, {0.8f, 0.2f}, {-0.8f, 0.2f}, {-0.8f, 2}, {-1, 2}});
    EXPECT_NEAR(HitPoint({10, 5}, {0, -1}).y, 0.2f, 1e-4f);
    EXPECT_NEAR(HitPoint({9.1f, 5}, {0, -1}).y, 2, 1e-4f);
}

TEST_F(PhysicsShape, EdgesHoldOnBothSides) {
    physics().SetGravity({0, 0});
    scene().CreateObject("Line")->AddComponent<EdgeCollider>(std::vector<Vec2>{{-5, 0}, {0, 0.5f}, {5, 0}});
    Object* above = Ball("Above", {2, 2});
    Object* below = Ball("Below", {-2, -2});
    Body(above).SetVelocity({0, -5});
    Body(below).SetVelocity({0, 5});
    Steps(50);
    // Unstopped they would be 3 m past the line.
    EXPECT_GT(above->Position().y, 0.5f);
    EXPECT_LT(below->Position().y, 0);
}

TEST_F(PhysicsShape, ChainLoopKeepsBallsOnItsSolidSide) {
    physics().SetGravity({0, 0});
    // Clockwise: solid on the outside of the square, so the ball stays in.
    auto* pen = scene().CreateObject("Pen")->AddComponent<ChainCollider>(
        std::vector<Vec2>{{-3, -3}, {-3, 3}, {3, 3}, {3, -3}}, true);
    pen->SetMaterial({0, 1});
    Object* ball = Ball("Ball", {0, 0}, 0.3f);
    Body(ball).SetVelocity({9, 4});
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        ASSERT_LT(std::max(std::abs(ball->Position().x), std::abs(ball->Position().y)), 3) << "escaped at step " << i;
    }
    // An open chain from right to left is a floor.
    scene().CreateObject("Floor")->AddComponent<ChainCollider>(std::vector<Vec2>{{25, -1}, {15, -1}});
    Object* dropped = Ball("Dropped", {20, 0});
    physics().SetGravity({0, -9.81f});
    Steps(50);
    EXPECT_NEAR(dropped->Position().y, -0.5f, 0.02f);
}
