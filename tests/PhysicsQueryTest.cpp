/*
 * Fires ray casts and overlap tests at three still boxes on the x axis and checks which object or
 * collider comes back. Each test starts from the same row, built by SetUp and stepped once. The
 * tests vary range, layer mask, trigger flag and skip list, one argument or a few at a time. The
 * last test moves a body and an object and shows when a query sees the new place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"

using namespace cp;

// Along +x from the origin: "Near" (layer 1) at 2, a trigger "Sensor" at 4, "Far" at 6; all 1 x 1.
class PhysicsQuery : public PhysicsFixture {
protected:
    Object *near_ = nullptr, *sensor_ = nullptr, *far_ = nullptr;

    void SetUp() override {
        near_ = Wall("Near", {2, 0}, {1, 1});
        near_->layer = 1;
        sensor_ = Wall("Sensor", {4, 0}, {1, 1});
        Shape(sensor_).SetTrigger(true);
        far_ = Wall("Far", {6, 0}, {1, 1});
        Steps(1);
    }
    static std::vector<std::string> Names(const std::vector<RayHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.object->name);
        return out;
    }
};

// The direction {3, 0} is deliberately not of unit length: distances must still come out in world
// units. Near is 1 wide and centred at 2, so its face is at 2 - 0.5 = 1.5; the faces of Sensor and
// Far are at 3.5 and 5.5 in the same way.
TEST_F(PhysicsQuery, RayCastFindsTheClosestAcceptedCollider) {
    const uint32_t notNear = kAllLayers & ~LayerBit(1);
    struct Case {
        const char* what;
        float maxDistance;
        uint32_t mask;
        bool triggers;
        std::vector<const Collider*> skip;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    const Case cases[] = {
        {"closest", PhysicsWorld::kUnbounded, kAllLayers, false, {}, "Near", 1.5f},
        {"masked out", PhysicsWorld::kUnbounded, notNear, false, {}, "Far", 5.5f},
        {"masked out, triggers in", PhysicsWorld::kUnbounded, notNear, true, {}, "Sensor", 3.5f},
        {"skipped", PhysicsWorld::kUnbounded, kAllLayers, false, {&Shape(near_)}, "Far", 5.5f},
        {"skipped, triggers in", 10, kAllLayers, true, {&Shape(near_)}, "Sensor", 3.5f},
        {"too short", 1.4f, kAllLayers, true, {}, nullptr, 0},
        {"nothing on the mask", PhysicsWorld::kUnbounded, LayerBit(7), true, {}, nullptr, 0},
    };
    for (const Case& c : cases) {
        RayHit hit = physics().RayCast({0, 0}, {3, 0}, c.maxDistance, c.mask, c.triggers, c.skip);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.what;
            continue;
        }
        // Stops here on a miss, because the next lines read through hit.object.
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.object->name, c.expected) << c.what;
        EXPECT_EQ(hit.collider, &Shape(hit.object)) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR(hit.point.x, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR(hit.normal.x, -1, 1e-4f) << c.what;
        // An unbounded ray has no length to take a share of, so its fraction is 0. With a range of
        // 10, Sensor at 3.5 gives 0.35.
        EXPECT_NEAR(hit.fraction, std::isinf(c.maxDistance) ? 0 : c.distance / c.maxDistance, 1e-5f) << c.what;
    }
}

TEST_F(PhysicsQuery, RayCastAllListsNearestFirst) {
    EXPECT_EQ(Names(physics().RayCastAll({0, 0}, {1, 0}, 100, kAllLayers, true)),
              (std::vector<std::string>{"Near", "Sensor", "Far"}));
    // Going left from 8, Far's face at 6.5 comes before Near's at 2.5. Sensor lies between them
    // but is left out, since triggers are not asked for.
    EXPECT_EQ(Names(physics().RayCastAll({8, 0}, {-1, 0})), (std::vector<std::string>{"Far", "Near"}));
    // The range of 5 ends short of Far's face at 5.5.
    EXPECT_EQ(Names(physics().RayCastAll({0, 0}, {1, 0}, 5)), (std::vector<std::string>{"Near"}));
}

// The ray starts at the centre of Near. Sensor is next in line but is a trigger, so Far is the
// first thing that counts.
TEST_F(PhysicsQuery, RayFromInsideAShapeMissesIt) {
    RayHit hit = physics().RayCast({2, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, far_);
}

TEST_F(PhysicsQuery, OverlapsFindWhatIsThere) {
    // Sorts by address so that two results compare as sets, whatever order the query lists them
    // in.
    auto sorted = [](std::vector<Collider*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    using Found = std::vector<Collider*>;
    EXPECT_EQ(sorted(physics().OverlapCircle({3, 0}, 0.6f, kAllLayers, true)),
              sorted(Found{&Shape(near_), &Shape(sensor_)}));
    // A radius of 0.6 around x = 3 reaches from 2.4 to 3.6, just into Near (ends at 2.5) and
    // Sensor (begins at 3.5). A radius of 0.4 stays inside the gap.
    EXPECT_EQ(physics().OverlapCircle({3, 0}, 0.6f), Found{&Shape(near_)});
    EXPECT_EQ(physics().OverlapCircle({3, 0}, 0.6f, ~LayerBit(1), true), Found{&Shape(sensor_)});
    EXPECT_EQ(physics().OverlapCircle({3, 0}, 0.4f, kAllLayers, true), Found{});

    EXPECT_EQ(physics().OverlapPoint({4.2f, 0.3f}, kAllLayers, true), &Shape(sensor_));
    EXPECT_EQ(physics().OverlapPoint({4.2f, 0.3f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({6, 0}), &Shape(far_));
    EXPECT_TRUE(Shape(far_).OverlapPoint({6.4f, -0.4f}));
}

TEST_F(PhysicsQuery, QueriesFollowBodiesAndObjectsMovedByCode) {
    Object* ball = Ball("Ball", {0, 3});
    physics().SetGravity({0, 0});
    Body(ball).SetVelocity({0, -10});
    Steps(10);  // now at y = 1
    // The ball has come down 2 units in 10 steps, so a step is 0.02 s. The ray comes from below at
    // x = 0, clear of Near, and meets the ball's underside 0.5 under its centre.
    RayHit hit = physics().RayCast({0, -5}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, ball);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);

    far_->SetPosition({6, 10});
    EXPECT_EQ(physics().OverlapPoint({6, 10}), nullptr) << "not yet pushed to its body";
    // Moving an object by code leaves its body behind until this call, so a query in between still
    // works with the old place.
    physics().SyncTransforms();
    EXPECT_EQ(physics().OverlapPoint({6, 10}), &Shape(far_));
}
