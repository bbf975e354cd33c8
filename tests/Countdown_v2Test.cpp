#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/overlay/Label.h"
#include "services/Countdown_v2.h"

using namespace cp;

class CountdownTest : public EngineFixture {
protected:
    Countdown_v2* cd = nullptr;
    void SetUp() override {
        Object* o = scene().CreateObject("Countdown");
        o->AddComponent<Label>();
        cd = o->AddComponent<Countdown_v2>();
        Frames(1);
    }
};

TEST_F(CountdownTest, ShowsEachStepGrowingAndCallsBackAfterTwoSeconds) {
    int called = 0;
    cd->StartCountdown(*cd, [&] { ++called; });
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(cd->Text());
        Seconds(0.2f);
        float midway = cd->object().LocalScale().x;
        EXPECT_GT(midway, 0.2f);
        EXPECT_LT(midway, 1.0f);
        Seconds(0.3f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "GO..."}));
    Frames(2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(cd->object().LocalScale().x, 0);
    Seconds(3);
    EXPECT_EQ(called, 1);
}

TEST_F(CountdownTest, PauseHoldsTheCount) {
    int called = 0;
    cd->StartCountdown(*cd, [&] { ++called; });
    Seconds(1);
    scene().clock().timeScale = 0;
    Seconds(5);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(cd->Text(), "1");
    scene().clock().timeScale = 1;
    Seconds(1.1f);
    EXPECT_EQ(called, 1);
}

// The owner goes while the count runs (a game left mid-countdown): its callback
// is dropped, whether the owner went early, in the last step or is still being
// removed in the frame the count ends; the count itself finishes cleanly.
TEST_F(CountdownTest, TheCallbackOfAnOwnerGoneIsDropped) {
    for (float goneAfter : {0.1f, 1.9f, 1.99f}) {
        SCOPED_TRACE(goneAfter);
        Object* owner = scene().CreateObject("Game");
        Component* game = owner->AddComponent<Component>();
        int called = 0;
        cd->StartCountdown(*game, [&] { ++called; });
        Seconds(goneAfter);
        owner->Destroy();
        Seconds(3);
        EXPECT_EQ(called, 0);
        EXPECT_EQ(cd->object().LocalScale().x, 0);
    }
}
