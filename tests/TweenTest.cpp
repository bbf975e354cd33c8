/*
 * Steps tweens frame by frame and checks values, callbacks and handles at exact frames. A test
 * starts tweens through tweens() or the Tweens helpers, lets time pass with Frames or Seconds, and
 * reads the target back. At the default step 12 frames make 0.2 s, the length used most here, so
 * on a linear curve frame 6 is the halfway point. The first half covers timing, values, loops and
 * pausing; the second half covers lifetimes, where targets, callback owners or whole scenes go
 * while tweens still run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/tween/Tweens.h"

using namespace cp;

class Tweening : public TweenFixture {};

TEST_F(Tweening, ScaleLandsOnItsTargetExactlyAtItsDurationAndNotBefore) {
    struct Rate {
        float dt;
        int frames;  // frames that make 0.2 s, the last one included
    };
    // The first three rates divide 0.2 s evenly, so a sum of float steps that falls a hair short
    // must still count as finished. The last does not: 28 frames of 1/144 s make 0.194 s and the
    // 29th passes the end.
    for (Rate r : {Rate{1 / 60.0f, 12}, Rate{1 / 30.0f, 6}, Rate{0.05f, 4}, Rate{1 / 144.0f, 29}}) {
        SCOPED_TRACE(r.frames);
        Object* o = Make();
        int completed = 0;
        TweenHandle h = tweens().Scale(o, {1.1f, 1.2f}, 0.2f).OnComplete(listener, [&] { ++completed; });
        Frames(r.frames - 1, r.dt);
        // No ease is set, so this also requires the default curve to stay between start and target
        // one frame before the end.
        EXPECT_GT(ScaleOf(o), 1.0f);
        EXPECT_LT(ScaleOf(o), 1.1f);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(h.IsActive());
        Frames(1, r.dt);
        // Compared exactly: the last step has to leave the target value itself, not an
        // interpolation that comes close to it.
        EXPECT_EQ(o->LocalScale(), Vec2(1.1f, 1.2f));
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(h.IsActive());
        Frames(10, r.dt);
        EXPECT_EQ(completed, 1) << "fires once";
        EXPECT_EQ(tweens().Count(), 0u) << "freed once finished";
        o->Destroy();
    }
}

TEST_F(Tweening, EveryKindOfTargetReachesItsEndAndPassesHalfwayOnALinearCurve) {
    Object* parent = Make("parent");
    // The offset and scale tell world from local space. The child starts at world x 10, so a world
    // move to 12 passes 11 halfway; 12 taken as a local value would land at 10 + 2 * 12 = 34.
    parent->SetLocalPosition({10, 0});
    parent->SetLocalScale(2);
    Object* child = parent->CreateChild("child");
    Object* local = Make("local");
    auto* tinted = child->AddComponent<Tinted>();
    Color faded = Color::Hex(0x3366CC);
    auto* fading = local->AddComponent<Tinted>();
    fading->color = faded;
    float value = 0;
    Vec2 vector;

    // The handle is passed by value, which works because a copy still refers to the same tween.
    auto linear = [](TweenHandle h) { h.SetEase(Ease::LINEAR); };
    linear(tweens().Scale(child, 3.0f, 0.2f));
    linear(tweens().Move(child, {12, 4}, 0.2f));
    linear(tweens().MoveLocal(local, {-2, 6}, 0.2f));
    // 270 degrees is more than half a turn on purpose: halfway must read 135, while the short way
    // round would go towards -90 and read -45.
    linear(tweens().Rotate(local, 270, 0.2f));
    linear(tweens().Tint(tinted, &tinted->color, Color(0, 0.5f, 1, 0), 0.2f));
    linear(tweens().Fade(fading, &fading->color, 0.0f, 0.2f));
    // Float and Vector are given their start value and write through a setter; the first argument
    // is what the tween's life is tied to.
    linear(tweens().Float(local, 1, 3, 0.2f, [&](float v) { value = v; }));
    linear(tweens().Vector(tinted, {0, 0}, {4, -4}, 0.2f, [&](Vec2 v) { vector = v; }));

    Frames(6);
    EXPECT_NEAR(child->LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(child->Position().x, 11.0f, 1e-4f) << "world position, through the scaled parent";
    EXPECT_NEAR(local->LocalPosition().y, 3.0f, 1e-4f);
    EXPECT_NEAR(local->LocalRotation(), 135.0f, 1e-3f) << "degrees, not the shortest way round";
    EXPECT_NEAR(tinted->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(fading->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    EXPECT_NEAR(vector.x, 2.0f, 1e-4f);

    Frames(6);
    // Values written straight to the target must match exactly. The child's world position gets a
    // tolerance because it is worked out through the parent's offset and scale.
    EXPECT_EQ(child->LocalScale(), Vec2(3, 3));
    EXPECT_NEAR(child->Position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(child->Position().y, 4.0f, 1e-4f);
    EXPECT_EQ(local->LocalPosition(), Vec2(-2, 6));
    EXPECT_EQ(local->LocalRotation(), 270.0f);
    EXPECT_EQ(tinted->color, Color(0, 0.5f, 1, 0));
    EXPECT_EQ(fading->color, faded.WithAlpha(0)) << "a fade keeps the colour";
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(vector, Vec2(4, -4));
}

TEST_F(Tweening, DelayHoldsTheStartAndTheStartValueIsTakenWhenItEnds) {
    Object* o = Make();
    tweens().Scale(o, 2.0f, 0.2f).SetDelay(0.5f).SetEase(Ease::LINEAR);
    Frames(24);  // 0.4 s
    EXPECT_EQ(ScaleOf(o), 1.0f);
    o->SetLocalScale(0.5f);  // changed while it waits
    Frames(12);              // 0.1 s into the tween
    // 36 frames are 0.6 s, which is 0.1 s past the delay. Halfway from 0.5 to 2 is 1.25; a start
    // value taken when the tween was made would give 1.5.
    EXPECT_NEAR(ScaleOf(o), 1.25f, 1e-4f);
    Frames(6);
    EXPECT_EQ(ScaleOf(o), 2.0f);
}

TEST_F(Tweening, FromReplacesTheCurrentValue) {
    Object* o = Make();
    o->SetLocalScale(0.7f);
    tweens().Scale(o, 1.0f, 0.2f).From(0.0f).SetEase(Ease::LINEAR);
    Frames(6);
    // Halfway from 0 to 1. Had the current 0.7 been the start, this would read 0.85.
    EXPECT_NEAR(ScaleOf(o), 0.5f, 1e-4f);
    Frames(6);
    EXPECT_EQ(ScaleOf(o), 1.0f);
}

TEST_F(Tweening, LoopsRestartOrComeBack) {
    struct Case {
        LoopType type;
        int loops;
        float at025;  // 0.25 s in: 0.05 s into the second run
        float end;
    };
    // At 0.25 s the second run is a quarter done: YOYO is coming back, 2 - 0.25 = 1.75, and
    // RESTART is going up again, 1 + 0.25 = 1.25. An even number of YOYO runs ends on the start
    // value, an odd number on the target.
    const Case cases[] = {
        {LoopType::YOYO, 2, 1.75f, 1.0f},
        {LoopType::YOYO, 3, 1.75f, 2.0f},
        {LoopType::RESTART, 2, 1.25f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        Object* o = Make();
        int completed = 0;
        tweens()
            .Scale(o, 2.0f, 0.2f)
            .SetEase(Ease::LINEAR)
            .SetLoops(c.loops, c.type)
            .OnComplete(listener, [&] { ++completed; });
        Frames(12);
        // Holds for RESTART too: the frame that ends a run shows the target, and the jump back to
        // the start is seen only from the next frame on.
        EXPECT_EQ(ScaleOf(o), 2.0f) << "first run ends on the target";
        Frames(3);
        EXPECT_NEAR(ScaleOf(o), c.at025, 1e-4f);
        // Stops one frame before the end: 15 frames have passed, and 15 + 12 * loops - 16 is 12 *
        // loops - 1. For two loops that is 8 more frames, 23 of 24.
        Frames(12 * c.loops - 16);
        EXPECT_EQ(completed, 0) << "not after each run, only at the end";
        Frames(1);
        EXPECT_EQ(ScaleOf(o), c.end);
        EXPECT_EQ(completed, 1);
        o->Destroy();
    }
}

TEST_F(Tweening, EndlessLoopsGoOnUntilKilled) {
    Object* o = Make();
    bool completed = false;
    // A loop count of -1 means no end, so the completion callback has no moment to fire.
    TweenHandle h = tweens()
                        .Scale(o, 2.0f, 0.2f)
                        .SetEase(Ease::LINEAR)
                        .SetLoops(-1, LoopType::YOYO)
                        .OnComplete(listener, [&] { completed = true; });
    Seconds(10.1f);  // 50 runs and a half
    EXPECT_TRUE(h.IsActive());
    // Fifty full runs take 10 s and leave the scale back at 1, so the extra 0.1 s is halfway up
    // again, at 1.5. The tolerance is wider than elsewhere because some 600 float steps add up.
    EXPECT_NEAR(ScaleOf(o), 1.5f, 1e-3f);
    Frames(3);
    EXPECT_NEAR(ScaleOf(o), 1.75f, 1e-3f);
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    float frozen = ScaleOf(o);
    Frames(10);
    EXPECT_EQ(ScaleOf(o), frozen);
    EXPECT_FALSE(completed) << "killing does not complete";
    EXPECT_EQ(tweens().Count(), 0u);
}

TEST_F(Tweening, GameTimeTweensStandStillAtTimeScaleZeroRealTimeOnesGoOn) {
    Object* game = Make("game");
    Object* panel = Make("panel");
    tweens().Scale(game, 2.0f, 0.2f);
    bool panelIn = false, sequenceDone = false;
    tweens().Scale(panel, 2.0f, 0.2f).SetRealTime().OnComplete(listener, [&] { panelIn = true; });
    // Real time set on the sequence has to cover its interval and callback: 0.3 s is 18 frames,
    // well inside the 30 that pass while game time stands still.
    tweens()
        .NewSequence()
        .AppendInterval(0.3f)
        .AppendCallback(listener, [&] { sequenceDone = true; })
        .SetRealTime();
    scene().clock().timeScale = 0;
    Frames(30);
    EXPECT_EQ(ScaleOf(game), 1.0f);
    EXPECT_EQ(ScaleOf(panel), 2.0f);
    EXPECT_TRUE(panelIn);
    EXPECT_TRUE(sequenceDone);
    scene().clock().timeScale = 1;
    // A full 12 frames are needed after time runs again, since the 30 frozen ones gave the game
    // tween no progress.
    Frames(12);
    EXPECT_EQ(ScaleOf(game), 2.0f);
}

TEST_F(Tweening, PauseHoldsAndResumeGoesOnFromThere) {
    Object* o = Make();
    TweenHandle h = tweens().Scale(o, 2.0f, 0.2f).SetEase(Ease::LINEAR);
    Frames(6);
    h.Pause();
    // Far longer than the tween itself, so counting paused time would finish it. Only 6 + 5 + 1 =
    // 12 running frames take it to the end.
    Frames(30);
    EXPECT_NEAR(ScaleOf(o), 1.5f, 1e-4f);
    EXPECT_TRUE(h.IsActive());
    h.Resume();
    Frames(5);
    EXPECT_LT(ScaleOf(o), 2.0f);
    Frames(1);
    EXPECT_EQ(ScaleOf(o), 2.0f);
}

TEST_F(Tweening, ATweenThatTakesNoTimeJumpsOnTheNextPass) {
    Object* o = Make();
    int completed = 0;
    tweens().MoveLocal(o, {3, 4}, 0).OnComplete(listener, [&] { ++completed; });
    // The call itself writes nothing, even with a duration of 0; value and callback both arrive
    // with the next frame.
    EXPECT_EQ(o->LocalPosition(), Vec2(0, 0));
    Frames(1);
    EXPECT_EQ(o->LocalPosition(), Vec2(3, 4));
    EXPECT_EQ(completed, 1);
}

// However the target goes, the tween stops touching it and never calls back.
TEST_F(Tweening, ATweenDiesSilentlyWithItsTarget) {
    // Each case pairs a way to start a tween with a way to take its target away, and all go
    // through the same checks below.
    struct Case {
        const char* how;
        std::function<TweenHandle(TweenManager&, Object*, Tinted*)> make;
        std::function<void(Object*, Tinted*)> destroy;
    };
    const Case cases[] = {
        {"object destroyed", [](TweenManager& t, Object* o, Tinted*) { return t.Scale(o, 2.0f, 0.2f); },
         [](Object* o, Tinted*) { o->Destroy(); }},
        {"parent destroyed", [](TweenManager& t, Object* o, Tinted*) { return t.Rotate(o, 90, 0.2f); },
         [](Object* o, Tinted*) { o->Parent()->Destroy(); }},
        {"component removed", [](TweenManager& t, Object*, Tinted* c) { return t.Tint(c, &c->color, Color::Black(), 0.2f); },
         [](Object* o, Tinted* c) { o->RemoveComponent(c); }},
        {"setter owner removed",
         [](TweenManager& t, Object*, Tinted* c) {
             // The setter writes through the raw pointer c, so it must not run once c is removed.
             // Passing c as the first argument is what ties the tween to it.
             return t.Float(c, 0, 1, 0.2f, [c](float v) { c->color.g = v; });
         },
         [](Object* o, Tinted* c) { o->RemoveComponent(c); }},
        {"sequence step's target destroyed",
         [](TweenManager& t, Object* o, Tinted*) {
             // The sequence has no target of its own here; losing the target of one step must end
             // the whole sequence.
             return t.NewSequence().Append(t.Scale(o, 2.0f, 0.1f)).AppendInterval(0.1f);
         },
         [](Object* o, Tinted*) { o->Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Kept in a Handle because one case destroys the holder halfway through, and a raw pointer
        // would dangle by the time of the final Destroy.
        Handle<Object> holder = Make("holder");
        Object* o = holder->CreateChild("o");
        auto* tinted = o->AddComponent<Tinted>();
        int updates = 0, completed = 0;
        TweenHandle h = c.make(tweens(), o, tinted)
                            .OnUpdate(listener, [&] { ++updates; })
                            .OnComplete(listener, [&] { ++completed; });
        Frames(5);
        EXPECT_EQ(updates, 5);
        c.destroy(o, tinted);
        // Asked before another frame runs: the handle must report the end at once, not after the
        // next pass.
        EXPECT_FALSE(h.IsActive()) << "gone as soon as its target is marked";
        Frames(20);  // ASan catches any write through a freed target
        EXPECT_EQ(updates, 5);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(tweens().Count(), 0u);
        scene().Destroy(holder.Get());
        Frames(1);
    }
}

// A callback belongs to its own owner as well: once that is gone it is
// dropped, while the tween, its target still there, plays to its end.
TEST_F(Tweening, CallbacksAreDroppedWithTheirOwner) {
    struct Case {
        const char* which;
        // The owner is a component on a different object from the target, so the two lifetimes can
        // end separately.
        std::function<void(TweenManager&, Object*, const Alive& owner, int& calls)> make;
    };
    const Case cases[] = {
        {"on complete",
         [](TweenManager& t, Object* o, const Alive& owner, int& calls) {
             t.Scale(o, 2.0f, 0.2f).OnComplete(owner, [&calls] { ++calls; });
         }},
        {"on update",
         [](TweenManager& t, Object* o, const Alive& owner, int& calls) {
             t.Scale(o, 2.0f, 0.2f).OnUpdate(owner, [&calls] { ++calls; });
         }},
        {"a sequence's callback",
         [](TweenManager& t, Object* o, const Alive& owner, int& calls) {
             t.NewSequence(o).Append(t.Scale(o, 2.0f, 0.2f)).AppendCallback(owner, [&calls] { ++calls; });
         }},
        {"a free-standing sequence's callback",
         [](TweenManager& t, Object* o, const Alive& owner, int& calls) {
             // Without a target of its own the sequence lives by its step's target o, so the
             // callback owner's end must not stop the scale.
             t.NewSequence().Append(t.Scale(o, 2.0f, 0.2f)).AppendCallback(owner, [&calls] { ++calls; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        Object* target = Make("target");
        Object* ownerObject = Make("owner");
        int calls = 0;
        c.make(tweens(), target, *ownerObject->AddComponent<Tinted>(), calls);
        Frames(2);
        ownerObject->Destroy();
        Frames(1);  // freed at the end of this frame
        // The update case has already been called by now, so later calls are measured against this
        // count instead of 0.
        int heard = calls;
        // With the 3 frames before, this is well past the 12 the tween needs, so a completion
        // callback would have had its turn.
        Frames(20);
        EXPECT_EQ(calls, heard);
        EXPECT_EQ(ScaleOf(target), 2.0f);
        EXPECT_EQ(tweens().Count(), 0u);
        target->Destroy();
        Frames(1);
    }
}

TEST_F(Tweening, HandlesStaySafeAfterTheTweenAndItsSceneAreGone) {
    Object* o = Make();
    TweenHandle ended = tweens().Scale(o, 2.0f, 0.1f);
    TweenHandle running = tweens().Scale(o, 2.0f, 5.0f);
    Frames(10);
    EXPECT_FALSE(ended.IsActive());
    // Calls on a handle whose tween has ended must do nothing and still return a handle, or the
    // chain would break.
    ended.SetEase(Ease::IN_BACK).SetLoops(3).Kill();
    EXPECT_TRUE(running.IsActive());
    engine.RegisterScene("Next", [](Scene&) {});
    engine.LoadScene("Next");
    // Loading another scene ends the tween though 5 s were far from over, and the handle knows it
    // without another frame.
    EXPECT_FALSE(running.IsActive());
    running.Pause().OnComplete(listener, [] {}).Kill();
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(Tweening, ACompletionCallbackMayStartTheNextTweenOnItsTarget) {
    Object* o = Make();
    bool back = false;
    // The new tween is added while the manager is still in its pass over the running ones, so the
    // pass has to cope with additions.
    tweens().Scale(o, 2.0f, 0.2f).OnComplete(listener, [&] {
        tweens().Scale(o, 1.0f, 0.2f).OnComplete(listener, [&] { back = true; });
    });
    Frames(12);
    EXPECT_EQ(ScaleOf(o), 2.0f);
    // The second tween needs its own 12 frames counted from the next one: at frame 12 the scale
    // still reads 2, after 11 more it is not done, and the 12th ends it.
    Frames(11);
    EXPECT_GT(ScaleOf(o), 1.0f);
    EXPECT_FALSE(back);
    Frames(1);
    EXPECT_EQ(ScaleOf(o), 1.0f);
    EXPECT_TRUE(back);
}

TEST_F(Tweening, ACompletionCallbackMayKillOthersAndDestroyTargetsInTheSamePass) {
    Object* a = Make("a");
    Object* b = Make("b");
    Object* c = Make("c");
    std::vector<std::string> done;
    // Declared before the first tween because that tween's callback captures it by reference; it
    // is filled in below, long before the callback runs.
    TweenHandle later;
    tweens().Scale(a, 2.0f, 0.1f).OnComplete(listener, [&] {
        done.push_back("a");
        // All three tweens are due in the same frame, the sixth. This one started first and ends
        // first, so b's tween is killed and c destroyed before either takes its last step.
        later.Kill();
        c->Destroy();
    });
    later = tweens().Scale(b, 2.0f, 0.1f).OnComplete(listener, [&] { done.push_back("b"); });
    tweens().Scale(c, 2.0f, 0.1f).OnComplete(listener, [&] { done.push_back("c"); });
    Frames(12);
    EXPECT_EQ(done, std::vector<std::string>{"a"});
    EXPECT_LT(ScaleOf(b), 2.0f);
    EXPECT_EQ(tweens().Count(), 0u);
}

TEST_F(Tweening, KillAllStopsEveryTweenOfThatObjectOnly) {
    Object* a = Make("a");
    Object* b = Make("b");
    auto* tinted = a->AddComponent<Tinted>();
    // Four ways to belong to a: a tween on the object, one on its component, a sequence with a
    // step on it, and an empty-handed sequence that names it as target.
    TweenHandle own[] = {
        tweens().Scale(a, 2.0f, 0.2f),
        tweens().Tint(tinted, &tinted->color, Color::Black(), 0.2f),
        tweens().NewSequence().Append(tweens().MoveLocal(b, {1, 0}, 0.1f)).Append(tweens().Rotate(a, 90, 0.1f)),
        tweens().NewSequence(a).AppendInterval(0.2f),
    };
    TweenHandle other = tweens().Scale(b, 2.0f, 0.2f);
    Frames(3);
    tweens().KillAll(a);
    for (TweenHandle& h : own) EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(other.IsActive());
    float frozen = ScaleOf(a);
    Vec2 bAt = b->LocalPosition();
    Frames(12);
    EXPECT_EQ(ScaleOf(a), frozen);
    // After 3 frames the sequence was in the middle of moving b, so b stays where it was left. The
    // tween held by other is separate and still reaches 2.
    EXPECT_EQ(b->LocalPosition(), bAt) << "the sequence went with a's tween in it";
    EXPECT_EQ(ScaleOf(b), 2.0f);
}

TEST_F(Tweening, ThePulseGoesToItsPeakAndBackEveryTime) {
    Object* o = Make();
    bool done = false;
    // The time is for one way, so a pulse lasts 0.4 s, which is 24 frames, and four last 96. The
    // checks fall on frames 12, 18, 24, 36, 95 and 96.
    Tweens::Pulse(o, 1.1f, 0.2f, 4, Ease::LINEAR).OnComplete(listener, [&] { done = true; });
    Frames(12);
    EXPECT_NEAR(ScaleOf(o), 1.1f, 1e-5f);
    Frames(6);
    EXPECT_NEAR(ScaleOf(o), 1.05f, 1e-5f) << "the way back starts from the peak";
    Frames(6);
    EXPECT_NEAR(ScaleOf(o), 1.0f, 1e-5f);
    Frames(12);
    EXPECT_NEAR(ScaleOf(o), 1.1f, 1e-5f) << "and the next pulse from 1";
    Frames(59);
    EXPECT_FALSE(done) << "four pulses take 1.6 s";
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(ScaleOf(o), 1.0f);
}

TEST_F(Tweening, GrowInStartsFromNothingAndOvershootsOnTheWay) {
    Object* o = Make();
    Tweens::GrowIn(o, 0.5f);
    // The scale is 0 before the first frame, so the object is not seen at full size for a moment.
    EXPECT_EQ(ScaleOf(o), 0.0f);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // The overshoot exists only on the way, so the highest value is collected frame by frame
        // over the 30 frames that make 0.5 s.
        peak = std::max(peak, ScaleOf(o));
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_EQ(ScaleOf(o), 1.0f);
}
