#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/Box2DBridge.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Scene.h"
#include "platform/physics/ShapeBuilder.h"

namespace cp {

namespace {

// The frame Box2D places a body in: world position and rotation, no scale.
Affine BodyFrame(const Object& o) { return Affine::TRS(o.Position(), o.Rotation(), {1, 1}); }

int ClampedLayer(int layer) { return std::clamp(layer, 0, 31); }

}  // namespace

Collider::~Collider() {
    Detach();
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
    b2BodyDef staticDef;
    return ownBody_.Create(World().B2(), staticDef, object());
}

b2FixtureDef Collider::FixtureDef() const {
    b2FixtureDef def;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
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

    const Object& frame = rigidbody_ ? rigidbody_->object() : object();
    Affine toBody = BodyFrame(frame).Inverse() * object().LocalToWorld() * Affine::TRS(offset_, 0, {1, 1});
    ShapeBuilder builder(*body_, FixtureDef(), toBody, fixtures_);
    AddShapes(builder);
    manyShapes_ = fixtures_.size() > 1 || (fixtures_.size() == 1 && fixtures_[0]->GetShape()->GetChildCount() > 1);
    if (rigidbody_) rigidbody_->ShapesChanged();
}

void Collider::DetachShapes() {
    if (!attached_) return;
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
    ownBody_.Destroy();
    body_ = nullptr;
    attached_ = false;
    world_->Unregister(*this);
}

void Collider::Detach() {
    Rigidbody* rb = rigidbody_;
    DetachShapes();
    rigidbody_ = nullptr;
    if (rb) rb->ShapesChanged();
}

void Collider::ForgetFixture(b2Fixture* fixture) {
    std::erase(fixtures_, fixture);
    if (!fixtures_.empty()) return;
    attached_ = false;
    body_ = nullptr;
    rigidbody_ = nullptr;
    world_->Unregister(*this);
}

void Collider::Rebuild() {
    if (!attached_) return;
    Detach();
    Attach();
}

void Collider::Refilter() {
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
    }
    // Box2D mixes the surfaces when a contact starts; refresh the ones in progress.
    if (!body_) return;
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next)
        if (ColliderOf(e->contact->GetFixtureA()) == this || ColliderOf(e->contact->GetFixtureB()) == this) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
}

void Collider::SetDensity(float kgPerSquareMetre) {
    density_ = kgPerSquareMetre;
    for (b2Fixture* f : fixtures_) f->SetDensity(kgPerSquareMetre);
    if (rigidbody_) rigidbody_->ShapesChanged();
}

void Collider::SetOffset(Vec2 local) {
    offset_ = local;
    Rebuild();
}

bool Collider::IsTouching(const Collider& other) const { return world_ && world_->Touching(*this, other); }

bool Collider::OverlapPoint(Vec2 world) const {
    return std::any_of(fixtures_.begin(), fixtures_.end(), [world](b2Fixture* f) { return f->TestPoint(ToB2(world)); });
}

}  // namespace cp
