/*
 * Gives an object a Box2D body, created on first need. Settings are kept in fields as well, so
 * they can be set before the body exists and are applied when EnsureBody makes it. Forces,
 * velocities and teleports create the body on demand, while plain readers fall back to the
 * object's pose or to zero. Changes that make Box2D recompute the mass go through ShapesChanged,
 * which restores the override and tells the joints.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/physics/Box2DBridge.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Scene.h"

namespace cp {

namespace {

b2BodyType B2Type(BodyType t) {
    switch (t) {
        case BodyType::KINEMATIC: return b2_kinematicBody;
        case BodyType::STATIC: return b2_staticBody;
        case BodyType::DYNAMIC: break;
    }
    return b2_dynamicBody;
}

}  // namespace

// Colliders are only let go here; OnDestroy is the path that lets them attach again.
Rigidbody::~Rigidbody() { ReleaseBody(false); }

PhysicsWorld& Rigidbody::World() {
    if (!world_) world_ = &scene().physics();
    return *world_;
}

// Returns the existing body or builds one from the stored settings; repeated calls are cheap.
b2Body* Rigidbody::EnsureBody() {
    if (link_.Body()) return link_.Body();
    b2BodyDef def;
    def.type = B2Type(type_);
    def.gravityScale = gravityScale_;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = fixedRotation_;
    def.bullet = bullet_;
    def.enabled = simulated_;
    link_.Create(World().B2(), def, object());
    // A new body has no shapes yet; this gives a dynamic one its override or a mass of 1.
    ShapesChanged();
    return link_.Body();
}

b2Body* Rigidbody::SyncedBody() {
    b2Body* body = EnsureBody();
    link_.SyncFromObject();
    return body;
}

// Colliders already placed on a farther body or a static one move over to this one.
void Rigidbody::Awake() {
    for (Collider* c : object().GetComponentsInChildren<Collider>()) c->RefreshAttachment();
}

void Rigidbody::OnEnable() {
    // Set before EnsureBody so that a new body starts enabled; the call below covers a body that
    // already exists.
    simulated_ = true;
    EnsureBody()->SetEnabled(true);
}

// Keeps the body, and creates none. Box2D drops the contacts of a disabled body, which ends its
// touches.
void Rigidbody::OnDisable() {
    simulated_ = false;
    if (b2Body* body = link_.Body()) body->SetEnabled(false);
}

void Rigidbody::OnDestroy() { ReleaseBody(true); }

// Needs an existing body. A collider with several fixtures is listed once.
std::vector<Collider*> Rigidbody::CollidersOnBody() const {
    std::vector<Collider*> out;
    for (b2Fixture* f = link_.Body()->GetFixtureList(); f; f = f->GetNext())
        if (Collider* c = ColliderOf(f); std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return out;
}

// Colliders leave first so that none keeps a fixture of the dead body; the
// body's joints are told by the destruction listener.
void Rigidbody::ReleaseBody(bool reattachColliders) {
    if (!link_.Body()) return;
    // Collected up front, because detaching removes fixtures from the very list that is walked.
    std::vector<Collider*> colliders = CollidersOnBody();
    for (Collider* c : colliders) c->DetachShapes();
    // Cleared on all of them before any attaches again, so none still points to this component.
    for (Collider* c : colliders) c->rigidbody_ = nullptr;
    link_.Destroy();
    if (!reattachColliders) return;
    // Disabled colliders stay detached.
    for (Collider* c : colliders)
        if (c->IsActiveAndEnabled()) c->Attach();
}

// Box2D recomputes the mass from density whenever shapes change; an override
// is laid over it. A dynamic body with no mass would not even fall: it weighs 1.
void Rigidbody::ShapesChanged() {
    b2Body* body = link_.Body();
    if (!body) return;
    // Starts again from density, which also wipes an override laid on earlier.
    body->ResetMassData();
    if (type_ == BodyType::DYNAMIC) {
        b2MassData md;
        body->GetMassData(&md);
        // A positive override wins, then the mass from density, then 1.
        float mass = massOverride_ > 0 ? massOverride_ : md.mass > 0 ? md.mass : 1;
        if (mass != md.mass) {
            // Box2D gives and takes inertia about the body's origin, so only the part about the
            // centre of mass may scale with mass. With mass 2, centre 1 away and inertia 5, the
            // central part is 3; an override of 4 gives 3 * 4 / 2 + 4 * 1 = 10.
            float offCentre = b2Dot(md.center, md.center);
            float centralInertia = md.I - md.mass * offCentre;
            md.I = (md.mass > 0 ? centralInertia * mass / md.mass : 0) + mass * offCentre;
            md.mass = mass;
            body->SetMassData(&md);
        }
    }
    // Last, so that joints see the final mass.
    for (b2JointEdge* e = body->GetJointList(); e; e = e->next) JointOf(e->joint)->MassChanged();
}

// ---------------------------------------------------------------- settings

void Rigidbody::SetType(BodyType type) {
    type_ = type;
    if (b2Body* body = link_.Body()) {
        body->SetType(B2Type(type));
        // Box2D recomputes the mass on a change of type, which would lose the override.
        ShapesChanged();
    }
}

void Rigidbody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* body = link_.Body()) {
        body->SetGravityScale(scale);
        // A sleeping body would not react to the new scale.
        body->SetAwake(true);
    }
}

void Rigidbody::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    if (b2Body* body = link_.Body()) body->SetLinearDamping(drag);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (b2Body* body = link_.Body()) body->SetAngularDamping(drag);
}

// Without a body the density of the shapes is not known yet, so a dynamic one answers with its
// override or 1.
float Rigidbody::Mass() const {
    if (b2Body* body = link_.Body()) return body->GetMass();
    if (type_ != BodyType::DYNAMIC) return 0;
    return massOverride_ > 0 ? massOverride_ : 1;
}

void Rigidbody::SetMass(float kg) {
    // Zero, and so any negative value, means no override: the mass comes from density.
    massOverride_ = std::max(kg, 0.0f);
    ShapesChanged();
}

void Rigidbody::UseAutoMass() { SetMass(0); }

void Rigidbody::SetFixedRotation(bool on) {
    fixedRotation_ = on;
    if (b2Body* body = link_.Body()) {
        body->SetFixedRotation(on);
        // SetFixedRotation also resets the mass data in Box2D, so the override must be laid on
        // again.
        ShapesChanged();
    }
}

void Rigidbody::SetBullet(bool on) {
    bullet_ = on;
    if (b2Body* body = link_.Body()) body->SetBullet(on);
}

// ---------------------------------------------------------------- motion

Vec2 Rigidbody::Velocity() const {
    b2Body* body = link_.Body();
    return body ? FromB2(body->GetLinearVelocity()) : Vec2{};
}

void Rigidbody::SetVelocity(Vec2 v) { EnsureBody()->SetLinearVelocity(ToB2(v)); }

float Rigidbody::AngularVelocity() const {
    b2Body* body = link_.Body();
    // Box2D works in radians, this interface in degrees.
    return body ? body->GetAngularVelocity() * kRad2Deg : 0;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    EnsureBody()->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

Vec2 Rigidbody::PointVelocity(Vec2 worldPoint) const {
    b2Body* body = link_.Body();
    return body ? FromB2(body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vec2{};
}

Vec2 Rigidbody::WorldCenterOfMass() const {
    b2Body* body = link_.Body();
    return body ? FromB2(body->GetWorldCenter()) : object().Position();
}

// Forces last for the next step only and must be repeated to keep pushing, while an impulse
// changes velocity at once. The true flag wakes a sleeping body.
void Rigidbody::AddForce(Vec2 force) { EnsureBody()->ApplyForceToCenter(ToB2(force), true); }

void Rigidbody::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    EnsureBody()->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody::AddImpulse(Vec2 impulse) { EnsureBody()->ApplyLinearImpulseToCenter(ToB2(impulse), true); }

void Rigidbody::AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
    EnsureBody()->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
}

void Rigidbody::AddTorque(float torque) { EnsureBody()->ApplyTorque(torque, true); }

Vec2 Rigidbody::Position() const {
    b2Body* body = link_.Body();
    return body ? FromB2(body->GetPosition()) : object().Position();
}

float Rigidbody::Rotation() const {
    b2Body* body = link_.Body();
    return body ? body->GetAngle() * kRad2Deg : object().Rotation();
}

void Rigidbody::SetPosition(Vec2 world) {
    EnsureBody();
    // The current angle is passed along so that only the position changes.
    link_.Teleport(world, Rotation());
}

void Rigidbody::SetRotation(float degrees) {
    EnsureBody();
    link_.Teleport(Position(), degrees);
}

void Rigidbody::MovePosition(Vec2 world) {
    EnsureBody();
    link_.MoveTo(world);
}

void Rigidbody::MoveRotation(float degrees) {
    EnsureBody();
    link_.RotateTo(degrees);
}

void Rigidbody::Sleep() {
    if (b2Body* body = link_.Body()) body->SetAwake(false);
}

void Rigidbody::WakeUp() { EnsureBody()->SetAwake(true); }

bool Rigidbody::IsSleeping() const {
    b2Body* body = link_.Body();
    return body && !body->IsAwake();
}

// Walks the body's contacts, skipping those whose boxes merely overlap.
bool Rigidbody::IsTouching(const Collider& other) const {
    b2Body* body = link_.Body();
    if (!body) return false;
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        if (!e->contact->IsTouching()) continue;
        b2Fixture* a = e->contact->GetFixtureA();
        // This body may be on either side of the contact; take the fixture of the other one.
        b2Fixture* theirs = a->GetBody() == body ? e->contact->GetFixtureB() : a;
        if (ColliderOf(theirs) == &other) return true;
    }
    return false;
}

}  // namespace cp
