#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/core/ContactEvent.h"
#include "platform/core/SceneSystem.h"
#include "platform/physics/RayHit.h"

class b2World;
class b2Body;
class b2Contact;

namespace cp {

class Scene;
class Collider;
class BodyLink;
class Joint;
class PhysicsCallbacks;

// Bit i stands for layer i (an object's `layer`, 0..31).
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t LayerBit(int layer) { return 1u << unsigned(layer); }

// The scene's Box2D world. Rigidbody, colliders and joints live in it; the
// scene steps it after FixedUpdate. Contacts are gathered during the step and
// delivered after it, so handlers may create, destroy and move things freely.
class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // Every pair of layers collides until switched off here.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    // Until undone or either collider is destroyed.
    void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    bool IsIgnoring(const Collider* a, const Collider* b) const;

    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    // Closest hit along a ray; a ray starting inside a shape does not hit that shape.
    RayHit RayCast(Vec2 origin, Vec2 direction, float maxDistance = kUnbounded, uint32_t layerMask = kAllLayers,
                   bool includeTriggers = false, const std::vector<const Collider*>& skip = {}) const;
    // Every collider along the ray (its nearest point each), nearest first.
    std::vector<RayHit> RayCastAll(Vec2 origin, Vec2 direction, float maxDistance = kUnbounded,
                                   uint32_t layerMask = kAllLayers, bool includeTriggers = false,
                                   const std::vector<const Collider*>& skip = {}) const;
    std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, uint32_t layerMask = kAllLayers,
                                         bool includeTriggers = false) const;
    Collider* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers, bool includeTriggers = false) const;

    // Queries see poses as of the last step; this pushes objects moved by code since then.
    void SyncTransforms();

    // Box2D's own time for its last step, in milliseconds: the bare solver cost without the engine around it.
    float LastSolverStepMs() const;
    // What the solver carries: bodies (awake ones), joints and live contacts.
    struct Load {
        int bodies = 0, awake = 0, joints = 0, contacts = 0;
    };
    Load CurrentLoad() const;

    // How hard the solver works each step; a game may ease it for many loose joints.
    struct Solver {
        int velocityIterations = 8;
        int positionIterations = 3;
        bool continuous = true;  // sweeps fast bodies against static ones so they cannot pass through
    };
    void SetSolver(const Solver& solver);
    const Solver& solver() const { return solver_; }

    void Step(float dt);
    void FixedStep(float dt) override { Step(dt); }

private:
    friend class Rigidbody;
    friend class Collider;
    friend class Joint;
    friend class PhysicsCallbacks;

    using ColliderPair = std::pair<const Collider*, const Collider*>;
    struct PairHash {
        size_t operator()(const ColliderPair& p) const;
    };
    static ColliderPair PairOf(const Collider* a, const Collider* b);
    using RayVisitor = std::function<float(const RayHit&)>;

    b2World& B2() const { return *world_; }
    b2Body* Ground() const { return ground_; }
    void QueueBuild(Joint& j);
    void BuildJoints();
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Forget(const Collider& c);
    bool ShouldCollide(const Collider& a, const Collider& b) const;
    bool Touching(const Collider& a, const Collider& b) const { return touching_.count(PairOf(&a, &b)) > 0; }
    void BeginTouch(b2Contact& contact);
    void EndTouch(b2Contact& contact);
    ContactEvent MakeEvent(ContactEvent::Kind kind, b2Contact& contact) const;

    void CastRay(Vec2 origin, Vec2 direction, float maxDistance, uint32_t layerMask, bool includeTriggers,
                 const std::vector<const Collider*>& skip, const RayVisitor& visit) const;
    bool Accepts(Collider& c, uint32_t layerMask, bool includeTriggers) const;

    void RefreshColliders();
    void PushPoses(float dt);
    void PullPoses();
    void GatherStays();
    void Deliver();
    void Deliver(const ContactEvent& e);
    void DeliverExitsOf(const Collider& c);
    void DeliverTo(const ContactEvent& e, Collider& self, Collider& other, float sign);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<PhysicsCallbacks> callbacks_;
    b2Body* ground_ = nullptr;
    Solver solver_;
    std::array<uint32_t, 32> layerMasks_;
    std::unordered_set<ColliderPair, PairHash> ignored_;
    // Touching fixture pairs per collider pair: a collider of several shapes enters once.
    std::unordered_map<ColliderPair, int, PairHash> touching_;
    std::vector<ContactEvent> events_;
    std::vector<Collider*> colliders_;
    std::vector<Handle<Joint>> jointsToBuild_;
    std::vector<std::pair<int, BodyLink*>> pullOrder_;
    std::unordered_set<ColliderPair, PairHash> stayed_;
};

}  // namespace cp
