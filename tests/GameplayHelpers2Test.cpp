#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/Image.h"
#include "services/HealthUI.h"
#include "services/PhysicHelper.h"

using namespace cp;

class BouncingRay : public PhysicsFixture {};

// Two tall walls whose inner faces stand at x = -1.9 and x = 1.9.
TEST_F(BouncingRay, BouncesBetweenWallsWithTheFullDistanceEachTime) {
    struct Case {
        const char* name;
        bool left, right;
        std::vector<std::string> hits;
    } cases[] = {
        {"empty space", false, false, {}},
        {"bounce into nothing", false, true, {"R"}},
        // 3.8 to the far wall is out of reach of what is left after the first hit (4 - 1.9).
        {"between walls", true, true, {"R", "L", "R"}},
    };
    for (auto& c : cases) {
        Object* l = c.left ? Wall("L", {-2, 0}, {0.2f, 20}) : nullptr;
        Object* r = c.right ? Wall("R", {2, 0}, {0.2f, 20}) : nullptr;
        Steps(1);
        auto hits = PhysicHelper::RayCastWithRefection(physics(), {0, 0}, {2, 0.2f}, 4, 3);
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.object->name);
        EXPECT_EQ(names, c.hits) << c.name;
        for (size_t i = 0; i < hits.size(); ++i)
            EXPECT_NEAR(hits[i].point.x, i % 2 ? -1.9f : 1.9f, 1e-3) << c.name << " hit " << i;
        if (l) l->Destroy();
        if (r) r->Destroy();
        Steps(1);
    }
}

TEST_F(BouncingRay, KeepsTheAngleOfIncidence) {
    Wall("R", {2, 0}, {0.2f, 20});
    Wall("L", {-2, 0}, {0.2f, 20});
    Steps(1);
    auto hits = PhysicHelper::RayCastWithRefection(physics(), {0, 0}, {1, 0.5f}, 10, 2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].point.y, 0.95f, 1e-3);
    EXPECT_NEAR(hits[1].point.y, 0.95f + 3.8f * 0.5f, 1e-3);
}

TEST(HealthUI, FillIsTheShareOfHealthClamped) {
    cp::Engine engine;
    Object* o = engine.scene().CreateObject("bar");
    auto* ui = o->AddComponent<HealthUI>();
    ui->healthBar = o->AddComponent<Image>();
    struct Case {
        float current, max, fill;
    } cases[] = {{150, 100, 1}, {-5, 100, 0}, {25, 100, 0.25f}, {0, 0, 0}};
    for (auto& c : cases) {
        ui->UpdateHealthBar(c.current, c.max);
        EXPECT_FLOAT_EQ(ui->healthBar->fillAmount, c.fill) << c.current << "/" << c.max;
    }
    ui->UpdateHealthBar(1, 3);  // the integer form divides as floats
    EXPECT_FLOAT_EQ(ui->healthBar->fillAmount, 1.0f / 3);
}
