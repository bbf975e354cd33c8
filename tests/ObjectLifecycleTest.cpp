/*
 * Fixes the rules of objects and components in a scene: when each hook runs, what destroying,
 * switching off and moving to another parent do, and when handles read empty. Tests build small
 * trees, step frames or seconds, and compare either values or a journal of hook names in the order
 * they ran. The journal is attached after AddComponent in many places, so hooks that ran during
 * that call are missing from it by design. Timing matters throughout, because some effects are
 * immediate and others wait for the end of the frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "EngineFixture.h"

using namespace cp;
using Journal = std::vector<std::string>;

namespace {
// Records whether Start saw the value its creator set after AddComponent.
class SetUpReader : public Component {
public:
    int value = 0;
    // -1 stands for a hook that hasn't run, which keeps it apart from a hook that saw the default
    // 0.
    int seenInAwake = -1, seenInStart = -1;
    void Awake() override { seenInAwake = value; }
    void Start() override { seenInStart = value; }
};

// Drops each entry that contains the given text and keeps the rest in order, so tests needn't
// depend on how many updates ran.
Journal Without(const Journal& j, const std::string& hook) {
    Journal out;
    for (auto& s : j)
        if (s.find(hook) == std::string::npos) out.push_back(s);
    return out;
}
}  // namespace

class ObjectLifecycle : public EngineFixture {};

TEST_F(ObjectLifecycle, AwakeAtOnceStartAfterCreatorsSetUp) {
    Object* o = scene().CreateObject("o");
    auto* c = o->AddComponent<SetUpReader>();
    EXPECT_EQ(c->seenInAwake, 0);  // created before the creator's next line
    c->value = 7;
    // Start waits for the next frame, so it sees the 7 that Awake came too early for.
    Frames(1);
    EXPECT_EQ(c->seenInStart, 7);
}

TEST_F(ObjectLifecycle, TemplateValuesAreSetBeforeAwake) {
    SetUpReader* c = nullptr;
    // Components built inside the callback are awoken only once it has returned, so a template can
    // set fields that Awake reads.
    scene().Instantiate([&](Object& root) {
        c = root.CreateChild("child")->AddComponent<SetUpReader>();
        c->value = 3;
    });
    EXPECT_EQ(c->seenInAwake, 3);
}

TEST_F(ObjectLifecycle, HookOrderThroughDisableAndDestroy) {
    Journal& j = journal;
    Object* o = scene().CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    r->journal = &j;
    Frames(2);
    o->SetActive(false);
    // A frame while switched off adds nothing to the journal.
    Frames(1);
    o->SetActive(true);
    // Destroy only marks the object. OnDisable and OnDestroy come in the next frame, which no
    // longer gives it an Update; being switched on again doesn't repeat Start either.
    o->Destroy();
    EXPECT_EQ(o->name, "o");  // still there until the frame ends
    Frames(1);
    EXPECT_EQ(j, (Journal{"r.Start", "r.Update", "r.Update", "r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}))
        << "Awake/OnEnable happen before the journal is set";
}

TEST_F(ObjectLifecycle, InactiveObjectIsAwokenWhenFirstSwitchedOn) {
    Journal& j = journal;
    SetUpReader* early = nullptr;
    Object* root = scene().Instantiate([&](Object& r) {
        Object* hidden = r.CreateChild("hidden");
        hidden->SetActive(false);
        auto* rec = hidden->AddComponent<Recorder>();
        rec->journal = &j;
        // An active neighbour in the same template shows that the others are awoken as usual while
        // the hidden one waits.
        early = r.AddComponent<SetUpReader>();
    });
    EXPECT_EQ(early->seenInAwake, 0);
    Frames(2);
    // Two frames pass without any hook, not even Awake, on the inactive object.
    EXPECT_TRUE(j.empty());
    root->FindChild("hidden")->SetActive(true);
    Frames(1);
    // How many updates ran doesn't matter here, only that the first three hooks come in this
    // order.
    EXPECT_EQ(Without(j, "Update"), (Journal{"r.Awake", "r.OnEnable", "r.Start"}));
}

TEST_F(ObjectLifecycle, HandlesReadEmptyAfterDestroy) {
    Object* parent = scene().CreateObject("parent");
    Object* child = parent->CreateChild("child");
    auto* comp = child->AddComponent<Recorder>();
    Handle<Object> hp(parent), hc(child);
    Handle<Component> hcomp(comp);
    parent->Destroy();
    parent->Destroy();  // twice is harmless
    // Handles stay valid until the frame ends, even after Destroy.
    EXPECT_TRUE(hp && hc);
    Frames(1);
    EXPECT_FALSE(hp);
    // The child and its component were never destroyed by name; they go with the parent.
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hcomp);
    EXPECT_EQ(scene().ObjectCount(), 0u);
    scene().Destroy(hp.Get());  // destroying what is gone is harmless
}

TEST_F(ObjectLifecycle, DelayedDestroyWaitsGameTime) {
    Handle<Object> h(scene().CreateObject("o"));
    h->Destroy(1.0f);
    Seconds(0.9f);
    EXPECT_TRUE(h);
    // With time stopped, two seconds pass without using up the delay. 0.9 s of it has gone, so the
    // last 0.2 s after time resumes completes the full second.
    scene().clock().timeScale = 0;
    Seconds(2.0f);
    EXPECT_TRUE(h);
    scene().clock().timeScale = 1;
    Seconds(0.2f);
    EXPECT_FALSE(h);
}

// A delayed destroy is the object's own: when the object goes sooner, it goes
// with it, nothing stays pending, and no newcomer (one may reuse the address)
// is taken for it.
TEST_F(ObjectLifecycle, DelayedDestroyGoesWithAnObjectRemovedSooner) {
    struct Case {
        const char* how;
        std::function<void(Object& parent, Object& child)> removeSooner;
    };
    // Three ways to lose the child before its ten seconds are up; each must also remove the
    // waiting timer.
    const Case cases[] = {
        {"destroyed at once", [](Object&, Object& child) { child.Destroy(); }},
        {"destroyed with its parent", [](Object& parent, Object&) { parent.Destroy(); }},
        {"destroyed by a shorter delay", [](Object&, Object& child) { child.Destroy(0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Handle<Object> parent(scene().CreateObject("parent"));
        Object* child = parent->CreateChild("child");
        child->Destroy(10.0f);
        Frames(1);
        // One pending destroy is one timer, which makes a leftover visible in the count.
        EXPECT_EQ(scene().scheduler().TimerCount(), 1u);
        c.removeSooner(*parent, *child);
        // Enough for the shorter delay of 0.5 s to run out as well.
        Seconds(1.0f);
        EXPECT_EQ(scene().scheduler().TimerCount(), 0u);

        std::vector<Handle<Object>> newcomers;
        // Several objects, to make it more likely that one gets the address the child had.
        for (int i = 0; i < 8; ++i) newcomers.emplace_back(scene().CreateObject("newcomer"));
        // Runs past the child's original ten seconds, when a stale timer would strike.
        Seconds(10.0f);
        for (auto& n : newcomers) EXPECT_TRUE(n);
        for (auto& n : newcomers) n->Destroy();
        // In the second case the parent has already gone and its handle is empty.
        if (parent) parent->Destroy();
        Frames(1);
        // Leaves nothing behind, so the counts of the next case start from zero.
        EXPECT_EQ(scene().ObjectCount(), 0u);
        EXPECT_EQ(scene().scheduler().TimerCount(), 0u);
        EXPECT_EQ(scene().scheduler().RoutineCount(), 0u);
    }
}

TEST_F(ObjectLifecycle, ReparentKeepsWorldPose) {
    Object* a = scene().CreateObject("a");
    a->SetLocalPosition({10, 0});
    a->SetLocalRotation(90);
    a->SetLocalScale(2);
    Object* b = scene().CreateObject("b");
    b->SetPose({3, 4}, 30);
    // Without a second argument the world pose is kept and the local one recomputed: under a
    // parent of scale 2, b needs a local scale of 0.5 to stay at 1.
    b->SetParent(a);
    EXPECT_NEAR(b->Position().x, 3, 1e-4);
    EXPECT_NEAR(b->Position().y, 4, 1e-4);
    EXPECT_NEAR(b->Rotation(), 30, 1e-3);
    EXPECT_NEAR(b->LossyScale().x, 1, 1e-4);
    EXPECT_EQ(b->Parent(), a);
    // Moving the parent moves the child with it.
    a->SetLocalPosition({11, 0});
    // The parent moved by 1 in the world, so x goes from 3 to 4; its scale of 2 applies to local
    // offsets, not to its own move.
    EXPECT_NEAR(b->Position().x, 4, 1e-4);
}

// World poses are kept between reads: whatever moves above an object, read
// before or after, its pose is the one its chain of parents gives now.
TEST_F(ObjectLifecycle, KeptWorldPosesFollowEveryMoveAbove) {
    Object* root = scene().CreateObject("root");
    Object* mid = root->CreateChild("mid");
    Object* leaf = mid->CreateChild("leaf");
    Object* other = scene().CreateObject("other");
    mid->SetLocalPosition({1, 0});
    leaf->SetLocalPosition({1, 0});
    struct Step {
        std::function<void()> move;
        Vec2 position;
        float rotation;
    };
    // Steps build on each other. Turning mid by 90 degrees points leaf's offset up: (1, 5) + (0,
    // 1) = (1, 6). Scaling root by 2 doubles the offset from (0, 5), giving (0, 5) + 2 x (1, 1) =
    // (2, 7). SetPose keeps that scale, hence (2, 2). Passing false to SetParent keeps leaf's
    // local (1, 0), so under other it lands at (11, 0).
    const Step steps[] = {
        {[] {}, {2, 0}, 0},
        {[&] { root->SetLocalPosition({0, 5}); }, {2, 5}, 0},
        {[&] { mid->SetLocalRotation(90); }, {1, 6}, 90},
        {[&] { root->SetLocalScale(2); }, {2, 7}, 90},
        {[&] { root->SetPose({0, 0}, 0); }, {2, 2}, 90},
        {[&] { other->SetLocalPosition({10, 0}); leaf->SetParent(other, false); }, {11, 0}, 0},
        {[&] { other->SetRotation(180); }, {9, 0}, 180},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        mid->Position();  // reads along the way keep poses that the next move must refresh
        steps[i].move();
        EXPECT_NEAR(leaf->Position().x, steps[i].position.x, 1e-4) << "step " << i;
        EXPECT_NEAR(leaf->Position().y, steps[i].position.y, 1e-4) << "step " << i;
        EXPECT_NEAR(leaf->Rotation(), steps[i].rotation, 1e-3) << "step " << i;
    }
}

namespace {
// Each overrides one per-frame hook only: the scene must keep calling that one.
struct LateOnly : Component {
    int calls = 0;
    void LateUpdate() override { ++calls; }
};
struct FixedOnly : Component {
    int calls = 0;
    void FixedUpdate() override { ++calls; }
};
}  // namespace

TEST_F(ObjectLifecycle, AHookAClassHasRunsEveryTime) {
    Object* o = scene().CreateObject("o");
    auto* late = o->AddComponent<LateOnly>();
    auto* fixed = o->AddComponent<FixedOnly>();
    // Frames of 0.02 s give one fixed step each, so both counters reach ten.
    Frames(10, 0.02f);
    EXPECT_EQ(late->calls, 10);
    EXPECT_EQ(fixed->calls, 10);
}

TEST_F(ObjectLifecycle, ReparentUnderInactiveParentDisables) {
    Journal& j = journal;
    Object* off = scene().CreateObject("off");
    off->SetActive(false);
    Object* o = scene().CreateObject("o");
    o->AddComponent<Recorder>()->journal = &j;
    // The hook runs inside this call. No frame has passed, so there is no Start in the journal.
    o->SetParent(off);
    EXPECT_EQ(j, Journal{"r.OnDisable"});
    EXPECT_FALSE(o->ActiveInHierarchy());
}

TEST_F(ObjectLifecycle, FindByNameTagAndComponents) {
    Object* root = scene().Instantiate([](Object& r) {
        r.name = "GAME";
        Object* balls = r.CreateChild("Balls");
        for (int i = 0; i < 3; ++i) {
            Object* b = balls->CreateChild("Ball");
            b->tag = "Ball";
            b->AddComponent<Recorder>();
        }
        // Carries the same tag and component as the balls but is inactive, so searches that skip
        // inactive objects must come out one short.
        Object* hidden = r.CreateChild("Hidden");
        hidden->tag = "Ball";
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>();
    });
    EXPECT_EQ(scene().Find("GAME"), root);
    EXPECT_EQ(scene().Find("Ball")->Parent()->name, "Balls");
    EXPECT_EQ(scene().FindAllWithTag("Ball").size(), 3u);
    EXPECT_EQ(root->FindChild("Balls/Ball"), root->FindDescendant("Ball"));
    // Three balls by default; true adds the component on the inactive object.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 3u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 4u);
    Recorder* first = root->GetComponentInChildren<Recorder>();
    // The search upwards begins at the object itself, so a component finds itself first.
    EXPECT_EQ(first->object().GetComponentInParent<Recorder>(), first);
    // Counts inactive objects too: root, Balls, three balls and Hidden.
    EXPECT_EQ(scene().ObjectCount(), 6u);
}

TEST_F(ObjectLifecycle, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        int spawned = 0;
        void Update() override {
            // The counter lets only the first Update create an object, so the journal holds the
            // hooks of a single newcomer.
            if (spawned++ == 0) scene().CreateObject("late")->AddComponent<Recorder>()->journal = log;
        }
        Journal* log = nullptr;
    };
    Journal& j = journal;
    scene().CreateObject("s")->AddComponent<Spawner>()->log = &j;
    Frames(1);
    // The newcomer appeared in the middle of this frame and has to wait for the next one to start.
    EXPECT_TRUE(j.empty());
    Frames(1);
    EXPECT_EQ(j, (Journal{"r.Start", "r.Update"}));
}

TEST_F(ObjectLifecycle, RemovedComponentStopsAtFrameEnd) {
    Journal& j = journal;
    Object* o = scene().CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    r->journal = &j;
    Frames(1);
    o->RemoveComponent(r);
    // Lookups stop finding it at once, although its last hooks run only as the frame ends.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    Frames(2);
    // Just one Update: the frame after the removal no longer calls it.
    EXPECT_EQ(j, (Journal{"r.Start", "r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(ObjectLifecycle, SceneTearDownDisablesAndDestroysEverything) {
    Journal& j = journal;
    {
        StandardEngine local;
        // Runs on every load, so each visit to the scene builds a fresh keeper that writes to the
        // same journal.
        local.RegisterScene("Game", [&](Scene& s) { s.CreateObject("keeper")->AddComponent<Recorder>()->journal = &j; });
        local.LoadScene("Game");
        local.Tick(0.016f);
        j.clear();
        local.LoadScene("Game");  // returning rebuilds the scene
        local.Tick(0.016f);
        // The old scene is torn down completely before the new one starts.
        EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnDestroy", "r.Start", "r.Update"}));
        j.clear();
    }
    // The engine has gone out of scope by now, and its scene must have been taken down with it.
    // The journal outlives the block, so these last entries can still be read.
    EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnDestroy"}));
}

// The scene runs its systems (physics, tweens) at fixed points of the frame:
// each physics step after FixedUpdate and before that step's routines, and
// once a frame after the timers and before LateUpdate.
TEST_F(ObjectLifecycle, SceneSystemsRunAtTheirPlaceInTheFrame) {
    struct Probe : SceneSystem {
        Journal* j;
        explicit Probe(Journal* journal) : j(journal) {}
        void FixedStep(float) override { j->push_back("system.FixedStep"); }
        void Frame(float, float) override { j->push_back("system.Frame"); }
    };
    struct Hooks : Component {
        Journal* j = nullptr;
        void FixedUpdate() override { j->push_back("FixedUpdate"); }
        void Update() override { j->push_back("Update"); }
        void LateUpdate() override { j->push_back("LateUpdate"); }
    };
    scene().AddSystem<Probe>(std::make_unique<Probe>(&journal));
    auto* hooks = scene().CreateObject("hooks")->AddComponent<Hooks>();
    hooks->j = &journal;
    // Matched to the frame length so that one frame holds a single physics step and each entry
    // appears once.
    scene().clock().fixedDeltaTime = 1.0f / 60;
    Frames(1);  // Start
    // Clears what the first frame wrote, leaving one ordinary frame to compare.
    journal.clear();
    // The journal comes in as a parameter, not a capture: a coroutine copies its parameters into
    // its own frame, while captures stay in the lambda object.
    auto afterStep = [](Journal* j) -> Routine {
        co_await NextFixedStep{};
        j->push_back("routine");
    };
    hooks->StartRoutine(afterStep(&journal));
    // A delay of 0 doesn't run at once; it waits for the timers' turn in the next frame.
    scene().scheduler().Invoke(*hooks, 0, [this] { journal.push_back("timer"); });
    Frames(1);
    EXPECT_EQ(journal, (Journal{"FixedUpdate", "system.FixedStep", "routine", "Update", "timer", "system.Frame",
                                "LateUpdate"}));
}

// Whether an object is active follows every switch and move at once, however deep it sits.
TEST_F(ObjectLifecycle, ActiveInHierarchyFollowsEachSwitchAndMoveAtOnce) {
    Object* top = scene().CreateObject("top");
    Object* middle = top->CreateChild("middle");
    Object* leaf = middle->CreateChild("leaf");
    Object* other = scene().CreateObject("other");
    struct Step {
        const char* what;
        std::function<void()> act;
        bool top, middle, leaf;
    };
    // Steps build on each other. An object counts as active only if it and all its parents are
    // switched on: leaf, switched off under the inactive top, stays off when top returns, and
    // middle, switched off itself, stays off when leaf moves away.
    const Step steps[] = {
        {"as made", [] {}, true, true, true},
        {"top off", [&] { top->SetActive(false); }, false, false, false},
        {"leaf off under it", [&] { leaf->SetActive(false); }, false, false, false},
        {"top on", [&] { top->SetActive(true); }, true, true, false},
        {"leaf on", [&] { leaf->SetActive(true); }, true, true, true},
        {"other off", [&] { other->SetActive(false); }, true, true, true},
        {"middle moved under other", [&] { middle->SetParent(other); }, true, false, false},
        {"other on", [&] { other->SetActive(true); }, true, true, true},
        {"middle off", [&] { middle->SetActive(false); }, true, false, false},
        {"leaf moved to top", [&] { leaf->SetParent(top); }, true, false, true},
    };
    for (const Step& s : steps) {
        // No frame is run between the step and the checks, so an answer that caught up only later
        // would fail.
        s.act();
        EXPECT_EQ(top->ActiveInHierarchy(), s.top) << s.what;
        EXPECT_EQ(middle->ActiveInHierarchy(), s.middle) << s.what;
        EXPECT_EQ(leaf->ActiveInHierarchy(), s.leaf) << s.what;
    }
}
