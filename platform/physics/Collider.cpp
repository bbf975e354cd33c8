/*
 * Builds a collider's Box2D fixtures and keeps them in line with its object, settings and body.
 * Attach finds the body, registers with the world, records the layer, parent, frame and scale it
 * builds with, and lets the subclass add its shapes; Detach undoes this. Later checks compare
 * those records with the present state and either adjust the fixtures in place or go through
 * Detach and Attach again. The fixtures sit on the Rigidbody's body when there is one, otherwise
 * on a static body that the collider owns.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Box2DBridge.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Scene.h"
#include "platform/physics/ShapeBuilder.h"

namespace cp {

namespace {

// The smaller axis decides, whatever its sign: a scale of (1, 0.01) already counts as vanished.
bool Vanished(Vec2 scale) { return std::min(std::abs(scale.x), std::abs(scale.y)) < Collider::kVanishingScale; }

bool Close(float a, float b) { return std::abs(a - b) <= 1e-4f * std::max(1.0f, std::abs(b)); }

}  // namespace

namespace {

// The frame Box2D places a body in: world position and rotation, no scale.
Affine BodyFrame(const Object& o) { return Affine::TRS(o.Position(), o.Rotation(), {1, 1}); }

int ClampedLayer(int layer) { return std::clamp(layer, 0, 31); }

}  // namespace

Collider::~Collider() {
    Detach();
    // World() sets world_ on first use, so a collider that never needed it has no world to leave.
    if (world_) world_->Forget(*this);
}

PhysicsWorld& Collider::World() {
    if (!world_) world_ = &scene().physics();
    return *world_;
}

void Collider::OnEnable() { Attach(); }
void Collider::OnDisable() { Detach(); }

// Switched off just before, so its exits are queued.
void Collider::OnDestroy() { World().DeliverExitsOf(*this); }

b2Body* Collider::TakeBody() {
    rigidbody_ = object().GetComponentInParent<Rigidbody>();
    if (rigidbody_) return rigidbody_->EnsureBody();
    // A default b2BodyDef describes a static body.
    b2BodyDef staticDef;
    return ownBody_.Create(World().B2(), staticDef, object());
}

b2FixtureDef Collider::FixtureDef() const {
    b2FixtureDef def;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.restitutionThreshold = material_.bounceThreshold;
    def.density = density_;
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    return def;
}

void Collider::Attach() {
    body_ = TakeBody();
    layer_ = ClampedLayer(object().layer);
    builtUnder_ = object().Parent();
    attached_ = true;
    World().Register(*this);

    // Has to follow TakeBody, because ToBody measures against the Rigidbody found there.
    builtToBody_ = ToBody();
    builtScale_ = object().LossyScale();
    // A vanished collider stays attached without fixtures, so FollowScale can still bring its
    // shapes back when the object grows.
    if (!Vanished(builtScale_)) {
        ShapeBuilder builder(*body_, FixtureDef(), builtToBody_, fixtures_);
        AddShapes(builder);
    }
    // A chain is one fixture with a child for each segment, so a single fixture can still count as
    // many shapes.
    manyShapes_ = fixtures_.size() > 1 || (fixtures_.size() == 1 && fixtures_[0]->GetShape()->GetChildCount() > 1);
    if (rigidbody_) rigidbody_->ShapesChanged();
}

void Collider::DetachShapes() {
    if (!attached_) return;
    // Fixtures go before the static body, since destroying that body would free them and leave
    // these pointers dangling.
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
    ownBody_.Destroy();
    body_ = nullptr;
    attached_ = false;
    world_->Unregister(*this);
}

void Collider::Detach() {
    // Kept aside because the Rigidbody is told last, when this collider no longer refers to it.
    Rigidbody* rb = rigidbody_;
    DetachShapes();
    rigidbody_ = nullptr;
    if (rb) rb->ShapesChanged();
}

// Drops a fixture from the records without destroying it. When the last one is gone the collider
// counts as detached.
void Collider::ForgetFixture(b2Fixture* fixture) {
    std::erase(fixtures_, fixture);
    if (!fixtures_.empty()) return;
    attached_ = false;
    body_ = nullptr;
    rigidbody_ = nullptr;
    world_->Unregister(*this);
}

void Collider::Rebuild() {
    // A detached collider needs nothing here: the next Attach reads the stored settings.
    if (!attached_) return;
    Detach();
    Attach();
}

Affine Collider::ToBody() const {
    const Object& frame = rigidbody_ ? rigidbody_->object() : object();
    // Read from right to left: offset, object to world, world to body. The body's frame has no
    // scale, so the object's scale ends up in the shapes: at x = 10 with scale 2 and offset 1, the
    // centre is at 12 in the world and at 2 in the body.
    return BodyFrame(frame).Inverse() * object().LocalToWorld() * Affine::TRS(offset_, 0, {1, 1});
}

void Collider::FollowScale() {
    if (!attached_) return;
    Vec2 now = object().LossyScale();
    if (Close(now.x, builtScale_.x) && Close(now.y, builtScale_.y)) return;
    // From the shapes as built to where they belong now: in place when that is only a resize.
    Affine toBody = ToBody();
    Affine change = toBody * builtToBody_.Inverse();
    // Equal positive diagonal terms and no cross terms mean no turn, mirroring or stretching; a
    // shift is allowed. Going from scale (1, 1) to (2, 2) resizes in place, going to (2, 1)
    // rebuilds.
    bool resize = !Vanished(now) && !Vanished(builtScale_) && change.a > 0 && Close(change.a, change.d) &&
                  Close(change.b, 0) && Close(change.c, 0);
    if (!resize) {
        Rebuild();
        return;
    }
    ResizeInPlace(change);
    builtToBody_ = toBody;
    builtScale_ = now;
}

void Collider::ResizeInPlace(const Affine& change) {
    float k = change.a;
    auto scaled = [&](const b2Vec2& v) { return ToB2(change.Apply(FromB2(v))); };
    for (b2Fixture* f : fixtures_) {
        b2Shape* shape = f->GetShape();
        switch (shape->GetType()) {
            case b2Shape::e_circle: {
                auto* c = static_cast<b2CircleShape*>(shape);
                c->m_p = scaled(c->m_p);
                c->m_radius *= k;
                break;
            }
            case b2Shape::e_polygon: {
                auto* p = static_cast<b2PolygonShape*>(shape);
                // The edge normals can stay, since a uniform positive scale turns no edge.
                for (int i = 0; i < p->m_count; ++i) p->m_vertices[i] = scaled(p->m_vertices[i]);
                p->m_centroid = scaled(p->m_centroid);
                break;
            }
            case b2Shape::e_edge: {
                auto* e = static_cast<b2EdgeShape*>(shape);
                for (b2Vec2* v : {&e->m_vertex0, &e->m_vertex1, &e->m_vertex2, &e->m_vertex3}) *v = scaled(*v);
                break;
            }
            case b2Shape::e_chain: {
                auto* c = static_cast<b2ChainShape*>(shape);
                for (int i = 0; i < c->m_count; ++i) c->m_vertices[i] = scaled(c->m_vertices[i]);
                // The ghost vertices beyond the ends must scale as well, because Box2D uses them
                // to smooth collisions there.
                c->m_prevVertex = scaled(c->m_prevVertex);
                c->m_nextVertex = scaled(c->m_nextVertex);
                break;
            }
            default: break;
        }
    }
    // The broad phase learns the new extents, the body its new mass.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    if (rigidbody_) rigidbody_->ShapesChanged();
}

void Collider::Refilter() {
    // Has Box2D filter the existing contacts again, so a new layer also counts for bodies already
    // touching.
    for (b2Fixture* f : fixtures_) f->Refilter();
}

void Collider::RefreshLayer() {
    int layer = ClampedLayer(object().layer);
    if (layer == layer_) return;
    layer_ = layer;
    Refilter();
}

bool Collider::ParentChanged() const { return object().Parent() != builtUnder_; }

void Collider::RefreshAttachment() {
    if (!attached_) return;
    // Recorded even if nothing is rebuilt, or ParentChanged would go on reporting the same change.
    builtUnder_ = object().Parent();
    Rigidbody* nearest = object().GetComponentInParent<Rigidbody>();
    // On its own body's object the shapes keep their place; anywhere else they moved.
    if (nearest != rigidbody_ || (nearest && &nearest->object() != &object())) Rebuild();
}

void Collider::SetTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    Rebuild();
}

void Collider::SetMaterial(const PhysicsMaterial& m) {
    material_ = m;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
        f->SetRestitutionThreshold(m.bounceThreshold);
    }
    // Box2D mixes the surfaces when a contact starts; refresh the ones in progress.
    if (!body_) return;
    // The list covers the whole body, which may carry other colliders' fixtures, hence the check
    // on both sides.
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next)
        if (ColliderOf(e->contact->GetFixtureA()) == this || ColliderOf(e->contact->GetFixtureB()) == this) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
            e->contact->ResetRestitutionThreshold();
        }
}

void Collider::SetDensity(float kgPerSquareMetre) {
    density_ = kgPerSquareMetre;
    for (b2Fixture* f : fixtures_) f->SetDensity(kgPerSquareMetre);
    // Box2D's SetDensity leaves the body's mass as it was, so the Rigidbody has to be told.
    if (rigidbody_) rigidbody_->ShapesChanged();
}

void Collider::SetOffset(Vec2 local) {
    offset_ = local;
    Rebuild();
}

bool Collider::IsTouching(const Collider& other) const { return world_ && world_->Touching(*this, other); }

bool Collider::OverlapPoint(Vec2 world) const {
    // False without fixtures, and also for edges and chains, which have no inside.
    return std::any_of(fixtures_.begin(), fixtures_.end(), [world](b2Fixture* f) { return f->TestPoint(ToB2(world)); });
}

}  // namespace cp
