/*
 * Runs one Box2D world for a scene. A step builds queued joints, refreshes colliders, pushes
 * object poses into bodies, lets Box2D solve, pulls the poses back and delivers contact events.
 * The contact callbacks only count touching fixture pairs and append to the event queue; component
 * handlers run later, when the queue is delivered. Layer masks and ignored pairs together decide
 * which colliders may meet. The ray and overlap queries map Box2D's fixtures back to colliders and
 * apply a layer mask and a trigger switch.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BodyLink.h"
#include "platform/physics/Box2DBridge.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsCallbacks.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

namespace {

// Far beyond any table; Box2D needs a finite segment.
constexpr float kFarRay = 1e5f;

// The returned float steers Box2D's cast: -1 passes over the fixture, 0 ends the cast, a fraction
// clips the ray there and 1 goes on at full length.
template <class F>
class RayCallback final : public b2RayCastCallback {
public:
    explicit RayCallback(F f) : f_(std::move(f)) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        return f_(f, p, n, fraction);
    }

private:
    F f_;
};

// Box2D reports a fixture when its padded bounding box meets the query box, so the functor must
// test the real shape itself. Returning false ends the query.
template <class F>
class QueryCallback final : public b2QueryCallback {
public:
    explicit QueryCallback(F f) : f_(std::move(f)) {}
    bool ReportFixture(b2Fixture* f) override { return f_(f); }

private:
    F f_;
};

using Hook = void (Component::*)(const Contact&);
// Rows are picked by ContactEvent::trigger (0 or 1) and columns by the numeric value of
// ContactEvent::Kind, so the order here must follow that enum.
constexpr Hook kHooks[2][3] = {
    {&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit},
    {&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit},
};

// A root object has depth 0, its child 1.
int Depth(const Object& o) {
    int d = 0;
    for (const Object* p = o.Parent(); p; p = p->Parent()) ++d;
    return d;
}

void AddUnique(std::vector<Collider*>& out, Collider* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

}  // namespace

// The ground body comes from a default definition: static, at the origin and with no owner. That
// is why loops over bodies test LinkOf for null.
PhysicsWorld::PhysicsWorld(Scene&)
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), callbacks_(std::make_unique<PhysicsCallbacks>(*this)) {
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    // The array has no initial value of its own; full masks let all layers collide.
    layerMasks_.fill(kAllLayers);
}

// callbacks_ is declared after world_ and so dies first; the world must not keep listener pointers
// to it.
PhysicsWorld::~PhysicsWorld() {
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
}

Vec2 PhysicsWorld::Gravity() const { return FromB2(world_->GetGravity()); }
// Sleepers would not notice otherwise.
void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity(ToB2(gravity));
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

// ---------------------------------------------------------------- filtering

size_t PhysicsWorld::PairHash::operator()(const ColliderPair& p) const {
    // The hash depends on the order within the pair, so keys must come from PairOf.
    return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
}

// Gives (a, b) and (b, a) the same key. std::less orders unrelated pointers reliably, which a bare
// < does not promise.
PhysicsWorld::ColliderPair PhysicsWorld::PairOf(const Collider* a, const Collider* b) {
    return std::less<const Collider*>()(a, b) ? ColliderPair{a, b} : ColliderPair{b, a};
}

// Layers outside 0..31 are ignored.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // Written both ways to keep the masks symmetric: switching off 2 and 5 clears bit 5 in mask 2
    // and bit 2 in mask 5.
    auto set = [&](int x, int y) { layerMasks_[size_t(x)] = collide ? layerMasks_[size_t(x)] | LayerBit(y) : layerMasks_[size_t(x)] & ~LayerBit(y); };
    set(a, b);
    set(b, a);
    // A changed mask does not reach contacts that already exist, so the colliders on both layers
    // must be filtered again.
    for (Collider* c : colliders_)
        if (c->layer_ == a || c->layer_ == b) c->Refilter();
}

// A layer out of range collides with everything; the test also keeps the index and the shift
// valid.
bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerMasks_[size_t(a)] & LayerBit(b)) != 0;
}

// Null colliders and a collider paired with itself are ignored.
void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (ignore)
        ignored_.insert(PairOf(a, b));
    else
        ignored_.erase(PairOf(a, b));
    // Each must know its world to drop the pair when it dies.
    a->World();
    b->World();
    a->Refilter();
    b->Refilter();
}

bool PhysicsWorld::IsIgnoring(const Collider* a, const Collider* b) const {
    return !ignored_.empty() && ignored_.count(PairOf(a, b)) > 0;
}

// Pairs hold raw addresses. A pair left behind could match a new collider allocated at the same
// place.
void PhysicsWorld::Forget(const Collider& c) {
    std::erase_if(ignored_, [&c](const ColliderPair& p) { return p.first == &c || p.second == &c; });
}

bool PhysicsWorld::ShouldCollide(const Collider& a, const Collider& b) const {
    return LayersCollide(a.layer_, b.layer_) && !IsIgnoring(&a, &b);
}

// index_ mirrors the collider's place in colliders_, so Unregister needs no search.
void PhysicsWorld::Register(Collider& c) {
    c.index_ = colliders_.size();
    colliders_.push_back(&c);
}

// Fills the gap with the last entry: removing A from A, B, C leaves C, B and sets C's index_ to 0.
// The order of the list is therefore not stable, and the collider must be registered.
void PhysicsWorld::Unregister(Collider& c) {
    Collider* last = colliders_.back();
    colliders_[c.index_] = last;
    last->index_ = c.index_;
    colliders_.pop_back();
}

// ---------------------------------------------------------------- contacts

ContactEvent PhysicsWorld::MakeEvent(ContactEvent::Kind kind, b2Contact& contact) const {
    ContactEvent e;
    e.kind = kind;
    e.a = ColliderOf(contact.GetFixtureA());
    e.b = ColliderOf(contact.GetFixtureB());
    e.trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    // Triggers, exits and contacts without manifold points have no geometry to report; the point,
    // normal and velocity keep their defaults.
    if (e.trigger || kind == ContactEvent::Kind::EXIT || contact.GetManifold()->pointCount == 0) return e;
    b2WorldManifold m;
    contact.GetWorldManifold(&m);
    b2Body* a = contact.GetFixtureA()->GetBody();
    b2Body* b = contact.GetFixtureB()->GetBody();
    // Only the first manifold point is used, even when two shapes rest on each other along an
    // edge.
    e.point = FromB2(m.points[0]);
    e.normal = FromB2(m.normal);
    // Velocity of b as seen from a at the contact point. Box2D's normal likewise runs from a to b;
    // DeliverTo turns both for the other side.
    e.relativeVelocity = FromB2(b->GetLinearVelocityFromWorldPoint(m.points[0]) - a->GetLinearVelocityFromWorldPoint(m.points[0]));
    return e;
}

// Counts fixture pairs per collider pair. When two shapes of one collider land on the same floor,
// the count goes 1, 2 and only the first raises ENTER.
void PhysicsWorld::BeginTouch(b2Contact& contact) {
    auto key = PairOf(ColliderOf(contact.GetFixtureA()), ColliderOf(contact.GetFixtureB()));
    if (++touching_[key] == 1) events_.push_back(MakeEvent(ContactEvent::Kind::ENTER, contact));
}

// Mirror of BeginTouch: a count falling from 2 to 1 is silent, from 1 to 0 erases the pair and
// raises EXIT. Box2D also calls this outside a step, when a touching fixture is destroyed or its
// body disabled.
void PhysicsWorld::EndTouch(b2Contact& contact) {
    auto it = touching_.find(PairOf(ColliderOf(contact.GetFixtureA()), ColliderOf(contact.GetFixtureB())));
    if (it == touching_.end() || --it->second > 0) return;
    touching_.erase(it);
    events_.push_back(MakeEvent(ContactEvent::Kind::EXIT, contact));
}

// Once per touching collider pair, in Box2D's contact order (deterministic).
void PhysicsWorld::GatherStays() {
    // A pair that began touching in this step gets its STAY too, queued behind the ENTER.
    stayed_.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        // Box2D keeps a contact as soon as the bounding boxes overlap, before the shapes meet.
        if (!c->IsTouching()) continue;
        Collider* a = ColliderOf(c->GetFixtureA());
        Collider* b = ColliderOf(c->GetFixtureB());
        // Two single shapes meet in one contact only: no need to look the pair up.
        if ((a->ManyShapes() || b->ManyShapes()) && !stayed_.insert(PairOf(a, b)).second) continue;
        events_.push_back(MakeEvent(ContactEvent::Kind::STAY, *c));
    }
}

void PhysicsWorld::Deliver() {
    // Handlers that switch colliders off append exits; they are heard in the same pass.
    for (size_t i = 0; i < events_.size(); ++i) {
        // Taken out of the vector first, because a handler that appends events may reallocate it.
        ContactEvent e = std::move(events_[i]);
        Deliver(e);
    }
    events_.clear();
}

// Pulls the waiting exits that name this collider out of the queue and delivers them at once;
// other events keep their order.
void PhysicsWorld::DeliverExitsOf(const Collider& c) {
    std::vector<ContactEvent> exits;
    std::erase_if(events_, [&](const ContactEvent& e) {
        bool mine = e.kind == ContactEvent::Kind::EXIT && (e.a == &c || e.b == &c);
        if (mine) exits.push_back(e);
        return mine;
    });
    // Runs after the erase is complete, so handlers may append to events_ again.
    for (const ContactEvent& e : exits) Deliver(e);
}

// Events hold handles: if either collider is gone by now, the event is dropped for both sides.
void PhysicsWorld::Deliver(const ContactEvent& e) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) return;
    // Something being destroyed or switched off makes no new contacts; its exits still count.
    auto live = [](const Collider& c) { return c.InWorld() && !c.IsDestroyed(); };
    if (e.kind != ContactEvent::Kind::EXIT && (!live(*a) || !live(*b))) return;
    DeliverTo(e, *a, *b, 1);
    DeliverTo(e, *b, *a, -1);
}

// With sign, each side sees the normal pointing from itself to the other and the other's velocity
// relative to its own. If a rests and b falls at (0, -3), a is told (0, -3) and b (0, 3).
void PhysicsWorld::DeliverTo(const ContactEvent& e, Collider& self, Collider& other, float sign) {
    Contact c{&other.object(), &other, &self, e.point, e.normal * sign, e.relativeVelocity * sign};
    // These events carry no contact point, so the other object's position stands in.
    if (e.trigger || e.kind == ContactEvent::Kind::EXIT) c.point = other.object().Position();
    Hook hook = kHooks[e.trigger][int(e.kind)];
    Object* receivers[2] = {&self.object(), nullptr};
    // A collider on a child object also reports to the object holding its body. When both are the
    // same object, it hears the event once.
    if (Rigidbody* rb = self.AttachedRigidbody(); rb && &rb->object() != &self.object()) receivers[1] = &rb->object();
    for (Object* o : receivers) {
        if (!o) continue;
        // By index: a handler may add components to this very object.
        const auto& components = o->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* comp = components[i].get();
            // Tested just before each call, since an earlier handler may have switched this
            // component off.
            if (comp->IsActiveAndEnabled()) (comp->*hook)(c);
        }
    }
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::QueueBuild(Joint& j) { jointsToBuild_.emplace_back(&j); }

void PhysicsWorld::BuildJoints() {
    // The list is taken over first, so a joint queued while others are built waits for the next
    // call. Handles of destroyed joints test false and are skipped.
    auto joints = std::move(jointsToBuild_);
    jointsToBuild_.clear();
    for (auto& j : joints)
        if (j) j->BuildIfPending();
}

void PhysicsWorld::RefreshColliders() {
    // Sorted into two lists before any work: a collider with a new parent looks for its body
    // again, the rest only follow their object's scale.
    std::vector<Collider*> moved, others;
    for (Collider* c : colliders_) {
        c->RefreshLayer();
        (c->ParentChanged() ? moved : others).push_back(c);
    }
    // Both may rebuild shapes, which changes the list.
    for (Collider* c : moved) c->RefreshAttachment();
    for (Collider* c : others) c->FollowScale();
}

void PhysicsWorld::PushPoses(float dt) {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (BodyLink* link = LinkOf(b); link && b->IsEnabled()) link->BeforeStep(dt);
}

// Parents first, so that writing a parent does not drag a child's body away.
void PhysicsWorld::PullPoses() {
    // Static bodies are left out below, as the solver does not move them.
    pullOrder_.clear();
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (BodyLink* link = LinkOf(b); link && b->IsEnabled() && b->GetType() != b2_staticBody)
            pullOrder_.emplace_back(Depth(link->object()), link);
    // Stable, so bodies of equal depth keep Box2D's list order and runs stay repeatable.
    std::stable_sort(pullOrder_.begin(), pullOrder_.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [depth, link] : pullOrder_) link->AfterStep();
}

// Unlike PushPoses this includes disabled bodies and needs no time step.
void PhysicsWorld::SyncTransforms() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (BodyLink* link = LinkOf(b)) link->SyncFromObject();
}

// Iteration counts are read from solver_ at each step; only the continuous switch is stored in
// Box2D.
void PhysicsWorld::SetSolver(const Solver& solver) {
    solver_ = solver;
    world_->SetContinuousPhysics(solver.continuous);
}

// The order matters. Joints and shapes must be current before the solve, poses go in before it and
// come out after it. Stays are gathered before handlers can alter contacts, and delivery comes
// last so that handlers see the new poses.
void PhysicsWorld::Step(float dt) {
    BuildJoints();
    RefreshColliders();
    PushPoses(dt);
    world_->Step(dt, solver_.velocityIterations, solver_.positionIterations);
    PullPoses();
    GatherStays();
    Deliver();
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Accepts(Collider& c, uint32_t layerMask, bool includeTriggers) const {
    return (layerMask & LayerBit(c.layer_)) && (includeTriggers || !c.IsTrigger());
}

void PhysicsWorld::CastRay(Vec2 origin, Vec2 direction, float maxDistance, uint32_t layerMask, bool includeTriggers,
                           const std::vector<const Collider*>& skip, const RayVisitor& visit) const {
    Vec2 dir = direction.Normalized();
    float length = std::isinf(maxDistance) ? kFarRay : maxDistance;
    // Box2D needs a ray of some length. Written as !(length > 0) so that NaN is refused too; the
    // visitor is then not called and the result is empty.
    if (dir == Vec2{} || !(length > 0)) return;
    RayCallback cb([&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) -> float {
        Collider* c = ColliderOf(f);
        if (!Accepts(*c, layerMask, includeTriggers) || std::find(skip.begin(), skip.end(), c) != skip.end()) return -1;
        // The direction has unit length, so a fraction of 0.25 on a ray of 20 is a distance of 5.
        float distance = fraction * length;
        float relative = std::isinf(maxDistance) ? 0 : distance / maxDistance;
        return visit(RayHit{c, &c->object(), FromB2(p), FromB2(n), distance, relative});
    });
    world_->RayCast(&cb, ToB2(origin), ToB2(origin + dir * length));
}

RayHit PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float maxDistance, uint32_t layerMask, bool includeTriggers,
                             const std::vector<const Collider*>& skip) const {
    RayHit best;
    float length = std::isinf(maxDistance) ? kFarRay : maxDistance;
    // Box2D reports in any order; clipping the ray to each hit leaves the closest last.
    CastRay(origin, direction, maxDistance, layerMask, includeTriggers, skip, [&](const RayHit& h) {
        best = h;
        // A hit at 4 on a ray of 10 returns 0.4. Later fractions still refer to the full ray, so
        // distances stay comparable.
        return h.distance / length;
    });
    return best;
}

std::vector<RayHit> PhysicsWorld::RayCastAll(Vec2 origin, Vec2 direction, float maxDistance, uint32_t layerMask,
                                             bool includeTriggers, const std::vector<const Collider*>& skip) const {
    std::vector<RayHit> hits;
    CastRay(origin, direction, maxDistance, layerMask, includeTriggers, skip, [&](const RayHit& h) {
        hits.push_back(h);
        // Keeps the ray at full length so that farther fixtures are reported too.
        return 1.0f;
    });
    std::stable_sort(hits.begin(), hits.end(), [](const RayHit& x, const RayHit& y) { return x.distance < y.distance; });
    // A collider of several shapes counts once, at its nearest point.
    std::vector<RayHit> unique;
    // The hits are sorted, so the first one of a collider is its nearest: A at 3, B at 4, A at 6
    // gives A at 3, B at 4.
    for (const RayHit& h : hits)
        if (std::none_of(unique.begin(), unique.end(), [&](const RayHit& u) { return u.collider == h.collider; }))
            unique.push_back(h);
    return unique;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, uint32_t layerMask,
                                                   bool includeTriggers) const {
    std::vector<Collider*> out;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at(ToB2(centre), b2Rot(0));
    QueryCallback cb([&](b2Fixture* f) {
        Collider* c = ColliderOf(f);
        if (!Accepts(*c, layerMask, includeTriggers)) return true;
        // A chain shape has one child per segment; one overlapping child is enough.
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, f->GetShape(), child, at, f->GetBody()->GetTransform())) {
                // Several fixtures of one collider may overlap the circle.
                AddUnique(out, c);
                break;
            }
        return true;
    });
    // The square around the circle only narrows the candidates; b2TestOverlap decides.
    b2AABB box;
    box.lowerBound = ToB2(centre - Vec2{radius, radius});
    box.upperBound = ToB2(centre + Vec2{radius, radius});
    world_->QueryAABB(&cb, box);
    return out;
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask, bool includeTriggers) const {
    Collider* found = nullptr;
    QueryCallback cb([&](b2Fixture* f) {
        Collider* c = ColliderOf(f);
        if (Accepts(*c, layerMask, includeTriggers) && f->TestPoint(ToB2(point))) found = c;
        // Stops at the first match, so among overlapping colliders the one Box2D reports first
        // wins.
        return found == nullptr;
    });
    b2AABB box;
    box.lowerBound = ToB2(point);
    box.upperBound = ToB2(point);
    world_->QueryAABB(&cb, box);
    return found;
}

float PhysicsWorld::LastSolverStepMs() const { return world_->GetProfile().step; }

// The body count includes the ground; the contact count includes pairs whose boxes overlap without
// touching.
PhysicsWorld::Load PhysicsWorld::CurrentLoad() const {
    Load load;
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        ++load.bodies;
        if (b->IsAwake() && b->GetType() != b2_staticBody) ++load.awake;
    }
    load.joints = world_->GetJointCount();
    load.contacts = world_->GetContactCount();
    return load;
}

}  // namespace cp
