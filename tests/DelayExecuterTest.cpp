/*
 * Checks calls delayed by time or by a condition, and the ways they are dropped: stopped by id, or
 * lost with their owner.
 */
#include <gtest/gtest.h>

#include <any>

#include "EngineFixture.h"
#include "services/DelayExecuter.h"

using namespace cp;

class DelayExecuterTest : public EngineFixture {
protected:
    // Must stay above `exec`, since members are initialized in declaration order and `exec` takes
    // this pointer.
    Component* owner = scene().CreateObject("owner")->AddComponent<Component>();
    DelayExecuter exec{owner};
};

TEST_F(DelayExecuterTest, RunsWithParametersAfterTheDelay) {
    int got = 0;
    // The cast has to name the exact stored type; 42 goes in as an int.
    exec.Execute(1.5f, [&](const DelayExecuter::Parameters& p) { got = std::any_cast<int>(p.at(0)); }, {42});
    Seconds(1.4f);
    EXPECT_EQ(got, 0);
    Seconds(0.2f);
    EXPECT_EQ(got, 42);
}

TEST_F(DelayExecuterTest, StoppedCallNeverRuns) {
    bool ran = false;
    auto id = exec.Execute(1.5f, [&](auto&) { ran = true; });
    exec.StopExecute(id);
    Seconds(3);
    EXPECT_FALSE(ran);
}

TEST_F(DelayExecuterTest, ConditionCallAndOwnerGoingAway) {
    bool open = false, ran = false, late = false;
    exec.ConditionExecute([&] { return open; }, [&](auto&) { ran = true; });
    exec.Execute(5, [&](auto&) { late = true; });
    Seconds(1);
    open = true;
    Frames(2);
    EXPECT_TRUE(ran);
    owner->object().SetActive(false);  // a call dies when its owner is switched off
    // Switching back on does not revive the call, even past its 5 s.
    owner->object().SetActive(true);
    Seconds(6);
    EXPECT_FALSE(late);
}
