/*
 * Flies one homing missile from launch to hit. OnEnable rearms a reused missile, Shoot starts it,
 * Update looks for a rival and FixedUpdate steers at it, until OnTriggerEnter hits a rival or the
 * lifetime runs out. Both update methods work only in the SHOOTED state and share selectedTarget.
 */
#include "games/minitank/Missle.h"

#include "games/minitank/MTank.h"
#include "platform/physics/Collider.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Scene.h"
#include "platform/draw/TrailRenderer.h"

namespace cp {

void Missle::OnEnable() {
    TankProjectile::OnEnable();
    state = State::READY;
    targetList.clear();
    selectedTarget.Reset();
    autoDestroyTimer = 0;
    if (Object* trail = trailTrans.Get()) trail->SetActive(false);
}

void Missle::Shoot() {
    if (state != State::READY) return;
    state = State::SHOOTED;
    if (Rigidbody* body = rb.Get()) body->AddImpulse(object().Right() * forwardForce);
    CapSpeed(kLaunchSpeed);
    if (Object* trail = trailTrans.Get()) {
        trail->SetActive(true);
        if (auto* ribbon = trail->GetComponent<TrailRenderer>()) ribbon->Clear();
    }
    if (MiniTankGame* g = MiniTankGame::Instance) g->audio().PlaySound("rocket_launching", 1, engine().random().Range(0.6f, 1.2f));
}

void Missle::Update() {
    if (state != State::SHOOTED) return;
    // One step runs per update: find a rival, then select it, then watch that it is still playing,
    // so steering waits for at least two updates.
    if (targetList.empty()) {
        FindTarget();
    } else if (!selectedTarget) {
        MTank* pick = targetList[size_t(engine().random().Range(0, int(targetList.size())))].Get();
        if (pick && pick->IsPlaying()) selectedTarget = pick;
    } else if (!selectedTarget->IsPlaying()) {
        selectedTarget.Reset();
    }
    autoDestroyTimer += time().deltaTime;
    if (autoDestroyTimer > kLifeTime) SelfDestroy();
}

void Missle::FindTarget() {
    for (Collider* c : scene().physics().OverlapCircle(object().Position(), kSearchRadius, kAllLayers, true)) {
        auto* tank = TankOf<MTank>(&c->object());
        if (!tank || !tank->IsPlaying() || !IsRival(*tank)) continue;
        if (!IsTargetAlreadyInList(&tank->object())) targetList.push_back(tank);
        // The first rival found ends the search, whatever its distance, and a filled list keeps
        // Update from searching again.
        return;
    }
}

bool Missle::IsTargetAlreadyInList(const Object* targetTranform) const {
    for (const Handle<MTank>& t : targetList)
        if (t && &t->object() == targetTranform) return true;
    return false;
}

void Missle::FixedUpdate() {
    Rigidbody* body = rb.Get();
    if (state != State::SHOOTED || !body) return;
    Vec2 u = object().Right();
    if (MTank* target = selectedTarget.Get()) {
        Vec2 d = (target->object().Position() - body->Position()).Normalized();
        // The cross product of unit vectors is the sine of the angle between them: with
        // rotateSpeed 420, a target 90 degrees off gives 420 and one 30 degrees off gives 210, so
        // the turn eases out as the nose lines up.
        body->SetAngularVelocity(rotateSpeed * Vec2::Cross(u, d));
    }
    body->AddImpulse(u * forwardForce);
    CapSpeed(kTopSpeed);
}

void Missle::CapSpeed(float limit) {
    Rigidbody* body = rb.Get();
    if (!body) return;
    Vec2 v = body->Velocity();
    // Only the length changes: (6, 8) with a limit of 5 becomes (3, 4).
    if (v.SqrLength() > limit * limit) body->SetVelocity(v.Normalized() * limit);
}

void Missle::OnTriggerEnter(const Contact& contact) {
    if (!InFlight() || !parentTank) return;
    auto* tank = TankOf<MTank>(contact.other);
    // Walls give no tank and allies are no rivals, so the missile flies on through both.
    if (!tank || !IsRival(*tank)) return;
    tank->TakeDamage(damage, *parentTank);
    Random& rng = engine().random();
    SpawnEffect({rng.Range(0.5f, 0.8f), rng.Range(0.5f, 0.8f)});
    SelfDestroy();
}

}  // namespace cp
