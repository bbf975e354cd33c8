#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/SystemSet.h"
#include "platform/core/Template.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace cp {

class Engine;
class Object;
class Component;
class Camera;
class PhysicsWorld;
class TweenManager;
class ObjectPool;

// A tree of objects with its clock, timers, routines and systems (physics and
// tweens, given by the engine). Tick runs one frame: pending Starts, fixed
// steps (FixedUpdate, physics, contacts), Update, timers and routines,
// tweens, LateUpdate, destruction.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return *scheduler_; }
    ObjectPool& pool() { return *pool_; }

    // Filed under T; run in the order added (see SceneSystem).
    template <class T, class Made>
    T& AddSystem(std::unique_ptr<Made> system) {
        return systems_.Add<T>(std::move(system));
    }
    template <class T>
    T* FindSystem() const {
        return systems_.Find<T>();
    }
    // The two every scene of the engine has.
    PhysicsWorld& physics() { return systems_.Get<PhysicsWorld>("physics world"); }
    TweenManager& tweens() { return systems_.Get<TweenManager>("tween manager"); }

    // The hidden root all top-level objects hang under.
    Object& Root() { return *root_; }
    Object* CreateObject(std::string name, Object* parent = nullptr);
    Object* Instantiate(const Template& t, Object* parent = nullptr, Vec2 worldPos = {}, float worldRotation = 0);

    // First active object (depth first) with that name or tag.
    Object* Find(const std::string& name) const;
    Object* FindWithTag(const std::string& tag) const;
    std::vector<Object*> FindAllWithTag(const std::string& tag) const;

    void Destroy(Object* obj, float delay = 0);
    void Destroy(Component* c);

    Camera* MainCamera() const { return mainCamera_.Get(); }
    void SetMainCamera(Handle<Camera> cam) { mainCamera_ = std::move(cam); }

    void Tick(float realDeltaTime);
    // Live objects in the tree, the hidden root excluded.
    size_t ObjectCount() const;

private:
    friend class Object;
    friend class Component;

    bool Building() const { return buildDepth_ > 0; }
    void QueueAwake(Component* c);
    void QueueStart(Component* c);
    void FlushAwakes();
    void RunPendingStarts(std::vector<Component*>& live);
    void CollectLive(Object& o, std::vector<Component*>& out) const;
    void RunFixedSteps(const std::vector<Component*>& live);
    void ProcessDestroys();
    void DestroyNow(Object& obj);
    void DestroyNow(Component& c);
    void TearDown();

    Engine& engine_;
    std::string name_;
    Clock clock_;
    double fixedAccumulator_ = 0;
    // Declared before the tree so that they outlive it: components use them when destroyed.
    std::unique_ptr<Scheduler> scheduler_;
    SystemSet<SceneSystem> systems_;
    std::unique_ptr<ObjectPool> pool_;
    std::unique_ptr<Object> root_;
    Handle<Camera> mainCamera_;

    int buildDepth_ = 0;
    std::vector<Handle<Component>> pendingAwake_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Object>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
};

}  // namespace cp
