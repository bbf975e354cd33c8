/*
 * Plays tween sequences frame by frame and checks the targets' values and the order of callbacks
 * at chosen moments. Callbacks made by Note write into a journal, so a single comparison covers
 * which ones ran, in what order and how often. Frame counts add up within a test: each Frames call
 * goes on from where the last one stopped, at 60 frames a second. The later tests cover steps,
 * owners or targets that vanish midway, and calls that a sequence must refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/base/Log.h"

using namespace cp;
using Journal = std::vector<std::string>;

class TweenSequence : public TweenFixture {
protected:
    // The text is captured by value, since the callback runs long after the argument is gone.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { journal.push_back(what); };
    }
};

// The timeline: a scales from 0 to 0.2 s, the wait lasts until 0.3 s, then b moves until 0.6 s
// while the joined turn of a ends at 0.4 s. Joined steps share a start, so the total is 0.6 s, or
// 36 frames.
TEST_F(TweenSequence, StepsRunInOrderAndTheWholeTakesItsTotalLength) {
    Object* a = Make("a");
    Object* b = Make("b");
    TweenHandle seq = tweens()
                          .NewSequence()
                          .Append(tweens().Scale(a, 2.0f, 0.2f).OnComplete(listener, Note("scaled")))
                          .AppendCallback(listener, Note("callback"))
                          .AppendInterval(0.1f)
                          .Append(tweens().MoveLocal(b, {1, 0}, 0.3f))
                          .Join(tweens().Rotate(a, 90, 0.1f))
                          .AppendCallback(listener, Note("last step"))
                          .OnComplete(listener, Note("complete"));
    Frames(12);  // 0.2 s
    EXPECT_EQ(ScaleOf(a), 2.0f);
    // The callback has no length of its own, so it runs in the same frame in which the scale ends.
    EXPECT_EQ(journal, (Journal{"scaled", "callback"}));
    Frames(5);  // into the wait
    EXPECT_EQ(b->LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(a->LocalRotation(), 0.0f);
    Frames(7);
    // Frame 24, or 0.4 s: the turn has just finished, while b has had 0.1 s of its 0.3 s.
    EXPECT_NEAR(a->LocalRotation(), 90.0f, 1e-3f) << "joined: turns while b moves";
    EXPECT_GT(b->LocalPosition().x, 0.0f);
    EXPECT_LT(b->LocalPosition().x, 1.0f);
    Frames(11);
    // Frame 35, one short of the end.
    EXPECT_TRUE(seq.IsActive());
    EXPECT_EQ(journal.size(), 2u);
    Frames(1);  // 0.6 s
    EXPECT_EQ(b->LocalPosition(), Vec2(1, 0));
    EXPECT_EQ(journal, (Journal{"scaled", "callback", "last step", "complete"}));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(tweens().Count(), 0u) << "its tweens are freed with it";
}

TEST_F(TweenSequence, ATweenInASequenceWaitsForItsTurn) {
    Object* o = Make();
    // Made before the sequence, yet it must not start by itself: alone it would be done after 6
    // frames. Appended behind the wait, it runs from frame 30 to 36.
    TweenHandle step = tweens().Scale(o, 2.0f, 0.1f);
    tweens().NewSequence().AppendInterval(0.5f).Append(step);
    Frames(24);
    EXPECT_EQ(ScaleOf(o), 1.0f) << "on its own it would have finished";
    EXPECT_TRUE(step.IsActive());
    Frames(12);
    EXPECT_EQ(ScaleOf(o), 2.0f);
}

TEST_F(TweenSequence, CallbacksAndIntervalsAloneMakeATimerThatLoops) {
    tweens()
        .NewSequence()
        .AppendCallback(listener, Note("a"))
        .AppendInterval(0.5f)
        .AppendCallback(listener, Note("b"))
        .SetLoops(3);
    Frames(1);
    EXPECT_EQ(journal, Journal{"a"});
    Frames(29);  // 0.5 s: the end of a run belongs to it
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    // The next run begins one frame after the last one ended, so "b" and the following "a" do not
    // share a frame.
    Frames(1);
    EXPECT_EQ(journal, (Journal{"a", "b", "a"}));
    Frames(59);
    EXPECT_EQ(journal, (Journal{"a", "b", "a", "b", "a", "b"}));
    // Three runs of 0.5 s end at frame 90; these extra frames show that no fourth one starts.
    Frames(30);
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(TweenSequence, AYoyoSequencePlaysItsStepsBackwards) {
    Object* o = Make();
    tweens()
        .NewSequence()
        .Append(tweens().MoveLocal(o, {1, 0}, 0.2f).SetEase(Ease::LINEAR))
        .Append(tweens().MoveLocal(o, {1, 1}, 0.2f).SetEase(Ease::LINEAR))
        .SetLoops(2, LoopType::YOYO)
        .OnComplete(listener, Note("complete"));
    // Both steps forward take 24 frames. The linear ease makes half the time half the way, so the
    // positions on the way back can be told exactly: y is 0.5 at frame 30 and x is 0.5 at frame
    // 42.
    Frames(24);
    EXPECT_EQ(o->LocalPosition(), Vec2(1, 1));
    Frames(6);  // back through the second step
    EXPECT_NEAR(o->LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(o->LocalPosition().y, 0.5f, 1e-4f);
    Frames(12);  // and into the first
    EXPECT_NEAR(o->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(o->LocalPosition().y, 0.0f, 1e-5f);
    Frames(6);
    EXPECT_EQ(o->LocalPosition(), Vec2(0, 0));
    // Completion comes once, after the way back, and not at the turning point.
    EXPECT_EQ(journal, Journal{"complete"});
}

TEST_F(TweenSequence, KillingOneStepLeavesTheRestPlaying) {
    Object* a = Make("a");
    Object* b = Make("b");
    TweenHandle first = tweens().Scale(a, 2.0f, 0.2f);
    TweenHandle seq =
        tweens().NewSequence().Append(first).Join(tweens().Scale(b, 2.0f, 0.2f)).OnComplete(listener, Note("done"));
    Frames(3);
    first.Kill();
    // Killed at 3 of 12 frames, the scale stays partway, neither reset nor finished. The sequence
    // keeps its length and still completes.
    float frozen = ScaleOf(a);
    Frames(9);
    EXPECT_EQ(ScaleOf(a), frozen);
    EXPECT_EQ(ScaleOf(b), 2.0f);
    EXPECT_EQ(journal, Journal{"done"});
}

TEST_F(TweenSequence, AnOwnedSequenceDiesWithItsOwner) {
    Object* owner = Make();
    tweens().NewSequence(owner).AppendInterval(0.2f).AppendCallback(listener, Note("late"));
    Frames(3);
    // Destroyed at 0.05 s, well before the callback is due at 0.2 s.
    owner->Destroy();
    Frames(20);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenSequence, ACallbackInASequenceMayDestroyTheTargetOfTheNextStep) {
    Object* o = Make();
    tweens()
        .NewSequence()
        .Append(tweens().Scale(o, 2.0f, 0.1f))
        .AppendCallback(listener, [o] { o->Destroy(); })
        .Append(tweens().Rotate(o, 90, 0.1f))
        .OnComplete(listener, Note("complete"));
    Frames(20);  // ASan checks the freed object is not touched
    // Losing a target this way ends the whole sequence without completing it, unlike a step that
    // is killed by hand.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens().Count(), 0u);
}

TEST_F(TweenSequence, RefusesWhatItCannotDrive) {
    Journal errors;
    // The sink holds a reference to `errors`, so the old one must be put back before this test
    // returns.
    auto old = Log::SetSink([&](Log::Level level, const std::string& s) {
        if (level == Log::Level::ERROR) errors.push_back(s);
    });
    Object* o = Make();
    TweenHandle playing = tweens().Scale(o, 2.0f, 1.0f);
    // This frame gets the tween going, which is what makes it unfit for a sequence afterwards.
    Frames(1);
    TweenHandle endless = tweens().Rotate(o, 90, 1.0f).SetLoops(-1);
    TweenHandle seq = tweens().NewSequence().Append(playing).Append(endless);
    TweenHandle inOther = tweens().Scale(o, 3.0f, 1.0f);
    tweens().NewSequence().Append(inOther);
    seq.Append(inOther).Append(seq);
    // One error each for a tween already playing, one that loops endlessly, one that belongs to
    // another sequence, and the sequence appended to itself.
    EXPECT_EQ(errors.size(), 4u);
    // The refusals leave the sequence usable. Once it has played a frame, though, its steps are
    // fixed and the next append is refused.
    seq.AppendInterval(0.2f).AppendCallback(listener, Note("end"));
    Frames(1);
    seq.AppendCallback(listener, Note("too late"));
    EXPECT_EQ(errors.size(), 5u);
    tweens().Scale(o, 1.0f, 1.0f).AppendInterval(1.0f);
    tweens().NewSequence().SetEase(Ease::OUT_BACK);
    // Two more: an interval appended to a plain tween, and an ease set on a sequence.
    EXPECT_EQ(errors.size(), 7u);
    Log::SetSink(old);
    Frames(12);
    EXPECT_EQ(journal, Journal{"end"});
    EXPECT_TRUE(playing.IsActive()) << "a refused tween plays on by itself";
}
