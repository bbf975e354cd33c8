/*
 * Builds, runs and takes down a tree of objects. Each frame starts the waiting components, lists
 * the running ones as raw pointers and calls their hooks from that list. The pointers hold because
 * Destroy only marks and queues: freeing is left to ProcessDestroys, at the end of Tick or in
 * teardown. The queues hold handles instead, so an entry whose target has gone reads as null and
 * is skipped.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/ObjectPool.h"

namespace cp {

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine),
      name_(std::move(name)),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      pool_(std::make_unique<ObjectPool>(*this)),
      root_(std::make_unique<Object>(*this, "")) {}

// Torn down in the body, while all members are still alive, because OnDisable and OnDestroy may
// use the scheduler and the systems.
Scene::~Scene() { TearDown(); }

// Unloading a scene switches everything off and destroys it, so components
// save what they must in OnDisable/OnDestroy.
void Scene::TearDown() {
    for (Object* top : root_->Children()) Destroy(top);
    ProcessDestroys();
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    if (!parent) parent = root_.get();
    auto owned = std::make_unique<Object>(*this, std::move(name));
    Object* obj = owned.get();
    // The parent's children_ owns the object; the pointer returned to the caller does not keep it
    // alive.
    obj->parent_ = parent;
    parent->children_.push_back(std::move(owned));
    return obj;
}

Object* Scene::Instantiate(const Template& t, Object* parent, Vec2 worldPos, float worldRotation) {
    Object* root = CreateObject("", parent);
    root->SetPose(worldPos, worldRotation);
    // Counts nesting, so a template that instantiates another goes 1, 2, 1 and the inner call
    // flushes nothing. Queued Awakes run when the outermost call is back at 0 and the whole tree
    // is built.
    ++buildDepth_;
    if (t) t(*root);
    --buildDepth_;
    if (!Building()) FlushAwakes();
    return root;
}

// An Awake that instantiates comes back here from inside the loop. The inner call walks the same
// list and clears it, which also ends the outer loop, as its index is then past the end.
void Scene::FlushAwakes() {
    // Awake may build more objects; the list can grow while we walk it.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i].Get();
        // Checked again at this point because an earlier Awake may have destroyed the component or
        // switched its object off.
        if (c && !c->destroyPending_ && !c->awoken_ && c->object().ActiveInHierarchy()) c->object().Activate(*c);
    }
    pendingAwake_.clear();
}

void Scene::QueueAwake(Component* c) { pendingAwake_.push_back(c); }

void Scene::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    pendingStart_.push_back(c);
}

void Scene::RunPendingStarts(std::vector<Component*>& live) {
    // Walked by index because a Start may queue more components; those are started in this same
    // pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->IsActiveAndEnabled()) continue;  // re-queued when switched on
        c->started_ = true;
        c->Start();
        live.push_back(c);
    }
    pendingStart_.clear();
}

Object* Scene::Find(const std::string& name) const {
    Object* found = nullptr;
    std::function<bool(Object&)> walk = [&](Object& o) {
        for (Object* c : o.Children()) {
            // An inactive object hides its whole subtree, even children that are active
            // themselves.
            if (!c->activeSelf_ || c->destroyPending_) continue;
            if (c->name == name) {
                found = c;
                return true;
            }
            if (walk(*c)) return true;
        }
        return false;
    };
    walk(*root_);
    return found;
}

std::vector<Object*> Scene::FindAllWithTag(const std::string& tag) const {
    std::vector<Object*> out;
    std::function<void(Object&)> walk = [&](Object& o) {
        for (Object* c : o.Children()) {
            if (!c->activeSelf_ || c->destroyPending_) continue;
            if (c->tag == tag) out.push_back(c);
            walk(*c);
        }
    };
    walk(*root_);
    return out;
}

Object* Scene::FindWithTag(const std::string& tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

size_t Scene::ObjectCount() const {
    size_t n = 0;
    std::function<void(const Object&)> walk = [&](const Object& o) {
        // Inactive objects count too, and so do destroyed ones until ProcessDestroys frees them.
        for (auto& c : o.children_) {
            ++n;
            walk(*c);
        }
    };
    walk(*root_);
    return n;
}

// ---------------------------------------------------------------- destruction

void Scene::Destroy(Object* obj, float delay) {
    if (!obj || obj == root_.get() || obj->destroyPending_) return;
    if (delay > 0) {
        // The object's own timer: it goes with the object if that is destroyed sooner.
        scheduler_->Invoke(*obj, delay, [obj] { obj->Destroy(); });
        return;
    }
    // The whole subtree is marked at once, so searches and CollectLive skip it from now on and a
    // later Destroy of a child does nothing. Only the top object is queued, since its descendants
    // go with it.
    obj->ForEachDescendant(
        [](Object& o) {
            o.destroyPending_ = true;
            for (auto& c : o.components_) c->destroyPending_ = true;
        },
        true);
    destroyObjects_.push_back(obj);
}

void Scene::Destroy(Component* c) {
    if (!c || c->destroyPending_) return;
    c->destroyPending_ = true;
    destroyComponents_.push_back(c);
}

void Scene::ProcessDestroys() {
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Each batch is moved out before it is walked, because OnDisable and OnDestroy may queue
        // more. The outer loop repeats until both queues stay empty.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : comps)
            if (Component* c = h.Get()) DestroyNow(*c);
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objs)
            if (Object* o = h.Get()) DestroyNow(*o);
    }
}

void Scene::DestroyNow(Component& c) {
    Object& owner = c.object();
    scheduler_->DropAllOf(c);
    // A component that never awoke hears neither hook; one that is already off hears only
    // OnDestroy, having nothing left to disable.
    if (c.awoken_) {
        if (c.enabled_ && owner.ActiveInHierarchy()) c.OnDisable();
        c.OnDestroy();
    }
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&c](auto& p) { return p.get() == &c; });
    // The list owns the component, so this frees it and c must not be touched afterwards.
    if (it != list.end()) list.erase(it);
}

void Scene::DestroyNow(Object& obj) {
    bool active = obj.ActiveInHierarchy();
    // Children first go quiet, then everything hears OnDestroy, then the tree is freed.
    obj.ForEachDescendant(
        [&](Object& o) {
            scheduler_->DropAllOf(o);
            for (auto& c : o.components_) {
                scheduler_->DropAllOf(*c);
                if (c->awoken_ && c->enabled_ && active && o.ActiveInHierarchy()) c->OnDisable();
            }
        },
        true);
    // A separate pass, so that an OnDestroy can still reach components elsewhere in the subtree:
    // none has been freed yet.
    obj.ForEachDescendant(
        [&](Object& o) {
            for (auto& c : o.components_)
                if (c->awoken_) c->OnDestroy();
        },
        true);
    if (Object* parent = obj.parent_) parent->DetachChild(&obj);
}

// ---------------------------------------------------------------- the frame

void Scene::CollectLive(Object& o, std::vector<Component*>& out) const {
    for (auto& c : o.components_)
        if (c->started_ && c->enabled_ && !c->destroyPending_ && c->idle_ != Component::kIdleAll) out.push_back(c.get());
    for (auto& ch : o.children_)
        if (ch->activeSelf_ && !ch->destroyPending_) CollectLive(*ch, out);
}

void Scene::Tick(float realDeltaTime) {
    // A long stall is cut to maximumDeltaTime: with a limit of 0.1, a 0.5 s gap advances the clock
    // by 0.1. A negative delta counts as 0.
    float unscaled = std::clamp(realDeltaTime, 0.0f, clock_.maximumDeltaTime);
    clock_.unscaledDeltaTime = unscaled;
    clock_.deltaTime = unscaled * clock_.timeScale;
    clock_.unscaledTime += unscaled;
    clock_.time += clock_.deltaTime;

    std::vector<Component*> live;
    RunPendingStarts(live);
    // The list is emptied because CollectLive finds the newly started components again, now in
    // tree order; keeping them would call their hooks twice.
    live.clear();
    CollectLive(*root_, live);

    RunFixedSteps(live);
    // Components queued during the fixed steps are started and appended here, so they still get
    // this frame's Update. Those queued later wait for the next Tick.
    RunPendingStarts(live);

    // The state is checked before each call, since an earlier hook may have switched a component
    // off after the list was made.
    auto call = [&](void (Component::*hook)(), uint8_t idle) {
        for (Component* c : live)
            if (!(c->idle_ & idle) && c->IsActiveAndEnabled()) (c->*hook)();
    };
    call(&Component::Update, Component::kIdleUpdate);
    scheduler_->RunFrame();
    systems_.ForEach([this](SceneSystem& s) { s.Frame(clock_.deltaTime, clock_.unscaledDeltaTime); });
    call(&Component::LateUpdate, Component::kIdleLateUpdate);
    ProcessDestroys();
    ++clock_.frameCount;
}

void Scene::RunFixedSteps(const std::vector<Component*>& live) {
    // Time too short for a step is carried over: with steps of 0.02, a frame of 0.05 runs two and
    // keeps 0.01. If the cap stops the loop, at most one step's worth is kept: with a cap of 5, a
    // frame of 0.2 runs five and cuts the remaining 0.1 to 0.02.
    fixedAccumulator_ += clock_.deltaTime;
    float frameDelta = clock_.deltaTime;
    clock_.inFixedStep = true;
    // Code that reads deltaTime inside a step gets the step length; the frame's own value is put
    // back at the end for Update.
    clock_.deltaTime = clock_.fixedDeltaTime;
    int steps = 0;
    while (clock_.fixedDeltaTime > 0 && fixedAccumulator_ >= clock_.fixedDeltaTime && steps < clock_.maxStepsPerFrame) {
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        ++steps;
        for (Component* c : live)
            if (!(c->idle_ & Component::kIdleFixedUpdate) && c->IsActiveAndEnabled()) c->FixedUpdate();
        systems_.ForEach([this](SceneSystem& s) { s.FixedStep(clock_.fixedDeltaTime); });
        scheduler_->RunFixedStep();
    }
    // Falling behind for good would spiral; drop what the cap left over.
    if (steps == clock_.maxStepsPerFrame) fixedAccumulator_ = std::min<double>(fixedAccumulator_, clock_.fixedDeltaTime);
    clock_.inFixedStep = false;
    clock_.deltaTime = frameDelta;
}

}  // namespace cp
