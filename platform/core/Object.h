#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Affine.h"
#include "platform/core/Component.h"
#include "platform/base/Handle.h"
#include "platform/core/Transform.h"

namespace cp {

class Scene;

// A named, tagged node of the scene tree with a transform and components.
// Made by Scene::CreateObject or Object::CreateChild; freed at the end of the
// frame in which it is destroyed.
class Object final : public Alive {
public:
    Object(Scene& scene, std::string name);
    ~Object() override;

    Scene& scene() const { return *scene_; }

    std::string name;
    std::string tag;
    int layer = 0;

    // --- hierarchy
    Object* Parent() const { return parent_; }
    // Re-parents; by default the object keeps its world pose.
    void SetParent(Object* parent, bool keepWorldPose = true);
    Object* CreateChild(std::string childName);
    size_t ChildCount() const { return children_.size(); }
    Object* Child(size_t i) const { return children_[i].get(); }
    std::vector<Object*> Children() const;
    // Direct child by name; "a/b" walks down.
    Object* FindChild(const std::string& path) const;
    // First descendant (depth first) with that name.
    Object* FindDescendant(const std::string& childName) const;
    void ForEachDescendant(const std::function<void(Object&)>& fn, bool includeSelf = false);
    bool IsDescendantOf(const Object* ancestor) const;

    // --- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool on);
    bool IsDestroyed() const { return destroyPending_; }
    // With a delay, after that much game time: a timer of the object's own, dropped if it goes sooner.
    void Destroy(float delay = 0);

    // --- transform (world values go through the parents)
    const Transform& Local() const { return local_; }
    Vec2 LocalPosition() const { return local_.position; }
    float LocalRotation() const { return local_.rotation; }
    Vec2 LocalScale() const { return local_.scale; }
    void SetLocalPosition(Vec2 p) {
        if (p != local_.position) local_.position = p, Moved();
    }
    void SetLocalRotation(float degrees) {
        if (degrees != local_.rotation) local_.rotation = degrees, Moved();
    }
    void SetLocalScale(Vec2 s) {
        if (s != local_.scale) local_.scale = s, Moved();
    }
    void SetLocalScale(float s) { SetLocalScale(Vec2{s, s}); }

    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 Position() const { return LocalToWorld().t; }
    float Rotation() const;
    Vec2 LossyScale() const { return LocalToWorld().Scale(); }
    void SetPosition(Vec2 world);
    void SetRotation(float worldDegrees);
    void SetPose(Vec2 world, float worldDegrees);
    Vec2 Right() const { return Vec2::FromAngle(Rotation()); }
    Vec2 Up() const { return Vec2::FromAngle(Rotation() + 90.0f); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    // Searches this object and its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Searches this object and its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Deferred to the end of the frame, like objects.
    void RemoveComponent(Component* c);

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> c);
    void Activate(Component& c);
    // Runs OnEnable/OnDisable (and first Awake) for this subtree's change of activity.
    void PropagateActivity(bool nowActive);
    void Deactivate(Component& c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    std::unique_ptr<Object> DetachChild(Object* child);

    Scene* scene_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform local_;
    // The world pose, kept until this object or one above it moves. A stale
    // object's descendants are all stale too, so marking stops at the first.
    mutable Affine world_;
    mutable float worldRotation_ = 0;
    mutable bool worldStale_ = true;
    void Moved();
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    // ActiveInHierarchy as of the scene's activity epoch `activeAsOf_`.
    mutable uint64_t activeAsOf_ = 0;
    mutable bool activeInHierarchy_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace cp

namespace cp {

// The component of a kind on a referenced object, or none when the object is gone.
template <class T>
T* ComponentOf(const Handle<Object>& h) {
    Object* o = h.Get();
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace cp
