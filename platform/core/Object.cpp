/*
 * Keeps the scene tree's ownership, activity and world poses consistent as objects are
 * re-parented, switched and moved. Activity and world pose are both cached: a change of activity
 * moves the scene's epoch on, while a move marks the subtree stale, and the next question
 * recomputes the answer. When an object's activity in the tree really changes, the change is
 * passed down and runs the component hooks. Component's own calls reach the scene and its
 * scheduler through the object that holds them.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace cp {

Object::Object(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {}

Object::~Object() = default;

// ---------------------------------------------------------------- hierarchy

Object* Object::CreateChild(std::string childName) { return scene_->CreateObject(std::move(childName), this); }

// Hands ownership to the caller, who must keep the result or the whole subtree is freed. Null when
// the object is not a direct child.
std::unique_ptr<Object> Object::DetachChild(Object* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    scene_->ActivityChanged();
    return owned;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (!parent) parent = &scene_->Root();
    // Refuses a parent inside this subtree, which would close a loop, and an object with no
    // parent, since no child list owns it.
    if (parent == parent_ || parent == this || parent->IsDescendantOf(this) || !parent_) return;
    // Activity and world pose both depend on the old parent, so they are read before detaching.
    bool wasActive = ActiveInHierarchy();
    Affine world = LocalToWorld();
    std::unique_ptr<Object> self = parent_->DetachChild(this);
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    if (keepWorldPose) {
        // With the new parent at (10, 0), unturned and unscaled, a world position of (12, 0)
        // becomes a local one of (2, 0).
        Affine local = parent->WorldToLocal() * world;
        local_.position = local.t;
        local_.rotation = local.RotationDegrees();
        local_.scale = local.Scale();
    }
    // The local values were written directly, and even unchanged ones mean a new world pose under
    // another parent.
    Moved();
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActivity(nowActive);
}

// A snapshot, so callers can run callbacks that add or move children without upsetting their loop.
std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

// For "a/b" the head is "a" and the rest, "b", is looked up in that child. The first live child
// named "a" decides; later ones of the same name are not tried.
Object* Object::FindChild(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& c : children_) {
        if (c->name != head || c->destroyPending_) continue;
        return slash == std::string::npos ? c.get() : c->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Object* Object::FindDescendant(const std::string& childName) const {
    for (auto& c : children_) {
        if (c->destroyPending_) continue;
        if (c->name == childName) return c.get();
        if (Object* found = c->FindDescendant(childName)) return found;
    }
    return nullptr;
}

void Object::ForEachDescendant(const std::function<void(Object&)>& fn, bool includeSelf) {
    if (includeSelf) fn(*this);
    for (Object* c : Children()) c->ForEachDescendant(fn, true);
}

// Starts at the parent, so an object is not its own descendant.
bool Object::IsDescendantOf(const Object* ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// ---------------------------------------------------------------- activity

// Asked for every component several times a frame; the walk up the tree is done once per change.
bool Object::ActiveInHierarchy() const {
    if (activeAsOf_ != scene_->activityEpoch_) {
        activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->ActiveInHierarchy());
        activeAsOf_ = scene_->activityEpoch_;
    }
    return activeInHierarchy_;
}

void Object::SetActive(bool on) {
    if (activeSelf_ == on) return;
    // Must be read before the flag changes. Under an inactive parent both answers are false and no
    // hooks run.
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = on;
    scene_->ActivityChanged();
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActivity(nowActive);
}

void Object::PropagateActivity(bool nowActive) {
    // Indexed, because a hook may add a component and so reallocate the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyPending_) continue;
        if (nowActive)
            Activate(c);
        else
            Deactivate(c);
    }
    // A child switched off itself stays inactive either way. Activity is asked again because a
    // hook may have changed it meanwhile.
    for (Object* child : Children())
        if (child->activeSelf_ && child->ActiveInHierarchy() == nowActive) child->PropagateActivity(nowActive);
}

void Object::Activate(Component& c) {
    if (!c.awoken_) {
        if (scene_->Building()) return;  // awoken when the template is finished
        c.awoken_ = true;
        c.Awake();
        // Awake may have destroyed the component or switched its object off, in which case
        // OnEnable must not follow.
        if (c.destroyPending_ || !ActiveInHierarchy()) return;
    }
    if (c.enabled_) {
        c.OnEnable();
        if (!c.started_) scene_->QueueStart(&c);
    }
}

// A component not yet awoken has had no OnEnable, so it gets no OnDisable. Routines stop even if
// the component is disabled.
void Object::Deactivate(Component& c) {
    if (!c.awoken_) return;
    scene_->scheduler().StopAllOf(c);
    if (c.enabled_) c.OnDisable();
}

void Object::Destroy(float delay) { scene_->Destroy(this, delay); }

// ---------------------------------------------------------------- transform

void Object::Moved() {
    if (worldStale_) return;
    worldStale_ = true;
    for (auto& child : children_) child->Moved();
}

// Refreshing goes through the parent first, so a fresh object has fresh ancestors; Moved relies on
// this to stop early.
Affine Object::LocalToWorld() const {
    if (worldStale_) {
        world_ = parent_ ? parent_->LocalToWorld() * local_.Local() : local_.Local();
        // Degrees are summed and not wrapped: 350 under a parent at 20 gives 370.
        worldRotation_ = parent_ ? parent_->Rotation() + local_.rotation : local_.rotation;
        worldStale_ = false;
    }
    return world_;
}

float Object::Rotation() const {
    // Called only to refill the cached rotation.
    if (worldStale_) LocalToWorld();
    return worldRotation_;
}

void Object::SetPosition(Vec2 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

// A world angle of 90 under a parent at 30 is stored as 60.
void Object::SetRotation(float worldDegrees) { SetLocalRotation(worldDegrees - (parent_ ? parent_->Rotation() : 0.0f)); }

void Object::SetPose(Vec2 world, float worldDegrees) {
    SetPosition(world);
    SetRotation(worldDegrees);
}

// ---------------------------------------------------------------- components

void Object::Attach(std::unique_ptr<Component> owned) {
    Component* c = owned.get();
    c->object_ = this;
    // Stored before any hook runs, so Awake can already find the component through its object. On
    // an inactive object it waits for PropagateActivity to awaken it.
    components_.push_back(std::move(owned));
    if (scene_->Building())
        scene_->QueueAwake(c);
    else if (ActiveInHierarchy())
        Activate(*c);
}

void Object::RemoveComponent(Component* c) { scene_->Destroy(c); }

// ---------------------------------------------------------------- Component

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
const Clock& Component::time() const { return object_->scene().clock(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyPending_ && object_->ActiveInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is kept even when no hook runs now; Activate reads it once the object becomes
    // active.
    if (!awoken_ || destroyPending_ || !object_->ActiveInHierarchy()) return;
    if (on) {
        OnEnable();
        if (!started_) scene().QueueStart(this);
    } else {
        OnDisable();
    }
}

// The component is passed as the routine's owner, which is how StopAllOf finds it later.
RoutineId Component::StartRoutine(Routine routine) { return scene().scheduler().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { scene().scheduler().Stop(id); }
void Component::StopAllRoutines() { scene().scheduler().StopAllOf(*this); }

}  // namespace cp
