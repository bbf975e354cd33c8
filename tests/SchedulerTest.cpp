/*
 * Checks when timers and coroutine routines run, what stops them and how they follow the clock.
 * Most cases go through EngineFixture, advancing the scene by frames or seconds and reading
 * counters that the callbacks raise. The last case uses a bare Clock and Scheduler, sets the time
 * itself and calls RunFrame. Work is tied to an owner throughout, and ending, hiding or freeing
 * that owner ends its work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "EngineFixture.h"
#include "platform/time/Scheduler.h"

using namespace cp;

namespace {
class Host : public Component {};

// Never finishes by itself, so it ends only when its owner or the scheduler drops it. The
// pointed-to count has to outlive it.
Routine CountEverySecond(int* count) {
    while (true) {
        co_await WaitSeconds{1.0f};
        ++*count;
    }
}
}  // namespace

class SchedulerTest : public EngineFixture {
protected:
    Host* host = scene().CreateObject("host")->AddComponent<Host>();
    // A one-shot timer of the host's.
    TimerId Timer(float seconds, std::function<void()> fn, bool realTime = false) {
        return scene().scheduler().Invoke(*host, seconds, std::move(fn), realTime);
    }
};

TEST_F(SchedulerTest, TimerFiresAfterGameTimeAndFreezesWhilePaused) {
    int fired = 0;
    Timer(1.0f, [&] { ++fired; });
    Seconds(0.5f);
    scene().clock().timeScale = 0;
    Seconds(5.0f);
    EXPECT_EQ(fired, 0);
    scene().clock().timeScale = 1;
    // Game time now stands at 0.5 + 0.45 = 0.95 s, as the five paused seconds added nothing. The
    // next 0.1 s carries it past the 1 s mark.
    Seconds(0.45f);
    EXPECT_EQ(fired, 0);
    Seconds(0.1f);
    EXPECT_EQ(fired, 1);
    Seconds(2.0f);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, RealTimeTimerRunsWhilePaused) {
    int fired = 0;
    Timer(0.5f, [&] { ++fired; }, true);
    scene().clock().timeScale = 0;
    Seconds(0.6f);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, TimersAndRoutinesDieWithTheirOwner) {
    int fired = 0, counted = 0;
    Timer(0.5f, [&] { ++fired; });
    host->StartRoutine(CountEverySecond(&counted));
    // By 1.1 s the timer has fired at 0.5 s and the routine has counted once at 1 s. The three
    // seconds after Destroy would bring more counts if the routine had survived.
    Seconds(1.1f);
    EXPECT_EQ(counted, 1);
    host->object().Destroy();
    Seconds(3.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(scene().scheduler().TimerCount(), 0u);
    EXPECT_EQ(scene().scheduler().RoutineCount(), 0u);
}

TEST_F(SchedulerTest, CancelledTimerNeverFires) {
    int fired = 0;
    TimerId a = Timer(0.5f, [&] { fired += 1; });
    TimerId b = Timer(0.5f, [&] { fired += 10; });
    // The first to fire cancels the second, due in the same frame.
    scene().scheduler().Cancel(b);
    // Due at 0.25 s, before a at 0.5 s, so Cancel runs from inside another timer's callback and
    // returns true because a is still pending. The weights 1 and 10 tell which timer fired if the
    // sum is not 0.
    Timer(0.25f, [&, a] { EXPECT_TRUE(scene().scheduler().Cancel(a)); });
    Seconds(1.0f);
    EXPECT_EQ(fired, 0);
}

TEST_F(SchedulerTest, RoutineRunsToFirstWaitAtOnceAndStopsWhenSwitchedOff) {
    int counted = 0;
    auto routine = [](int* n) -> Routine {
        ++*n;
        co_await NextFrame{};
        ++*n;
        co_await WaitSeconds{10.0f};
        ++*n;
    };
    host->StartRoutine(routine(&counted));
    EXPECT_EQ(counted, 1);
    Frames(1);
    EXPECT_EQ(counted, 2);
    // Switching off ends the routine for good instead of suspending it. Switching on again does
    // not resume it, so the count is still 2 after 11 s, past the 10 s wait.
    host->object().SetActive(false);
    host->object().SetActive(true);
    Seconds(11.0f);
    EXPECT_EQ(counted, 2);
}

TEST_F(SchedulerTest, WaitsOnConditionsFixedStepsAndNestedRoutines) {
    bool open = false;
    std::vector<std::string> steps;
    auto child = [](std::vector<std::string>* s) -> Routine {
        s->push_back("child start");
        co_await WaitSeconds{0.5f};
        s->push_back("child end");
    };
    // The captures live in the lambda object, not in the coroutine's frame, so parent has to stay
    // alive while its routine runs. The same holds for the capturing lambdas in the next test.
    auto parent = [&](std::vector<std::string>* s) -> Routine {
        co_await WaitUntil{[&] { return open; }};
        s->push_back("opened");
        co_await NextFixedStep{};
        s->push_back("fixed");
        co_await child(s);
        s->push_back("after child");
    };
    RoutineId id = host->StartRoutine(parent(&steps));
    Seconds(1.0f);
    EXPECT_TRUE(steps.empty());
    open = true;
    Frames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"opened", "fixed", "child start"}));
    Seconds(0.6f);
    EXPECT_EQ(steps.back(), "after child");
    EXPECT_FALSE(scene().scheduler().IsRunning(id));
}

TEST_F(SchedulerTest, RoutineMayStopItselfOrSwitchItsObjectOff) {
    int after = 0;
    RoutineId self = 0;
    auto stopper = [&]() -> Routine {
        // StartRoutine runs the body up to its first wait before it returns. Without this wait,
        // StopRoutine would read self while it is still 0.
        co_await NextFrame{};
        host->StopRoutine(self);
        ++after;  // still runs until the next wait, then the routine is gone
        co_await NextFrame{};
        ++after;
    };
    self = host->StartRoutine(stopper());
    Frames(3);
    EXPECT_EQ(after, 1);

    auto hider = [&]() -> Routine {
        co_await NextFrame{};
        host->object().SetActive(false);
        co_await NextFrame{};
        ++after;
    };
    host->StartRoutine(hider());
    Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(scene().scheduler().RoutineCount(), 0u);
}

TEST_F(SchedulerTest, FixedStepsFollowTimeScaleAndStepLength) {
    struct Stepper : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* s = scene().CreateObject("s")->AddComponent<Stepper>();
    Frames(1);
    // Throws away the steps of the warm-up frame, so that only the measured second counts.
    s->steps = 0;
    Seconds(1.0f);
    EXPECT_NEAR(s->steps, 50, 1);
    s->steps = 0;
    scene().clock().timeScale = 0.2f;
    // One real second is 0.2 s of game time, and 0.2 / 0.004 is again 50 steps.
    scene().clock().fixedDeltaTime = 0.02f * 0.2f;  // slow motion keeps the step count
    Seconds(1.0f);
    EXPECT_NEAR(s->steps, 50, 5);  // plus what was left in the accumulator
    s->steps = 0;
    scene().clock().timeScale = 0;
    Seconds(1.0f);
    EXPECT_EQ(s->steps, 0);
}

// Owners need not be components: anything alive can own a timer or routine,
// and once it is freed they are neither run nor counted.
TEST(SchedulerOwners, WhatAFreedOwnerLeftIsNeitherRunNorCounted) {
    Clock clock;
    Scheduler scheduler(clock);
    auto owner = std::make_unique<Alive>();
    Alive keeper;
    int fired = 0, counted = 0;
    scheduler.Invoke(*owner, 1.0f, [&] { fired += 1; });
    scheduler.Invoke(keeper, 1.0f, [&] { fired += 10; });
    scheduler.Start(*owner, CountEverySecond(&counted));
    EXPECT_EQ(scheduler.TimerCount(), 2u);
    EXPECT_EQ(scheduler.RoutineCount(), 1u);
    // Both counts drop as soon as the owner is gone, before any RunFrame.
    owner.reset();
    EXPECT_EQ(scheduler.TimerCount(), 1u);
    EXPECT_EQ(scheduler.RoutineCount(), 0u);
    // Past the 1 s due time of both timers and of the routine's wait, so only being freed can
    // explain what does not run. A result of 10 means that keeper's timer alone fired.
    clock.time = 2;
    scheduler.RunFrame();
    EXPECT_EQ(fired, 10);
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(scheduler.TimerCount(), 0u);
}
