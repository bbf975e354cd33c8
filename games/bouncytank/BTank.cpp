/*
 * Runs a tank's gun, its death and what its bot sees. Firing starts a routine that empties the
 * reload timer, then either destroys a rival pressed against the muzzle or launches a pooled
 * bullet. CalculateBulletLogic refills the timer and the shot count, and both it and the routine
 * drive the reload bar. The bot uses one bouncing ray test both to choose when to fire and to
 * judge whether the way ahead is clear.
 */
#include "games/bouncytank/BTank.h"

#include <algorithm>

#include "games/bouncytank/BTankBullet.h"
#include "games/bouncytank/BTankBulletUI.h"
#include "games/bouncytank/BouncyTankGameMaster.h"
#include "platform/time/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"
#include "games/tankcore/TankProjectile.h"
#include "services/PhysicHelper.h"

namespace cp {

namespace {
BouncyTankGameMaster* Game() { return BouncyTankGameMaster::Instance; }
}  // namespace

void BTank::Start() {
    if (ShapeRenderer* hull = bodySpriteRenderer.Get()) hull->color = mainColor;
    loadedBulletCount = maxBullet;
}

void BTank::SetUp(Button* button, BTankBulletUI* bullets, Label* score, PLAYER playerID, TEAM t, bool isAI,
                  DIFFICULTY_LEVEL level) {
    bulletUI = bullets;
    loadedBulletCount = maxBullet;
    // Starts the timer at a full reload, so it agrees with the full magazine and the bar shown at
    // 1.
    loadBulletTimer = 1 / loadBulletRate;
    if (bullets) {
        bullets->object().SetActive(true);
        bullets->UpdateBulletUI(1);
    }
    SetUpSeat(button, score, playerID, t, isAI, level);
}

void BTank::Stop() {
    Rotate();
    state = State::READY;
}

// ---------------------------------------------------------------- weapon

void BTank::Fire() {
    if (state != State::PLAYING) return;
    // EnterFire comes before the routine, whose loop runs only while movementState is FIRE.
    EnterFire();
    StartRoutine(FireRoutine(1, 1));
}

Routine BTank::FireRoutine(int numShoot, float rate) {
    if (loadedBulletCount == 0) co_await NextFrame{};
    for (int i = 0; i < numShoot && movementState == MovementState::FIRE; ++i) {
        // Each shot restarts the reload from zero, even if the previous one was still under way.
        loadBulletTimer = 0;
        loadedBulletCount = std::max(0, loadedBulletCount - 1);
        if (BTankBulletUI* ui = bulletUI.Get()) ui->UpdateBulletUI(0);
        // Pressed into a rival, the bullet would start inside it (and touch its shooter).
        if (auto* rival = dynamic_cast<BTank*>(PointBlankRival())) {
            rival->DestroyTank(AsShooter());
        } else {
            Object* muzzle = bulletPointTrans.Get();
            // The angle also sets the flight path, since the bullet is pushed along its own right
            // axis in Shoot.
            float angle = muzzle ? muzzle->Rotation() : object().Rotation();
            Object* shot = scene().pool().Get(bulletKey, bulletPrefab, object().Parent(), MuzzlePosition(), angle);
            if (auto* bullet = shot->GetComponent<BTankBullet>()) bullet->Shoot(*this);
        }
        Squash();
        if (BouncyTankGameMaster* g = Game()) g->audio().PlaySound("fire", 1, engine().random().Range(0.5f, 0.7f));
        co_await WaitSeconds{1 / rate};
    }
}

void BTank::Squash() {
    Object* body = bodyTrans.Get();
    if (!body) return;
    TweenManager& tweens = scene().tweens();
    // Ends a squash still running and restores full size, so quick shots do not build on a
    // half-flattened body. The new one takes 0.6 seconds: down, hold, up.
    tweens.KillAll(body);
    body->SetLocalScale(1);
    tweens.NewSequence(body)
        .Append(tweens.Scale(body, Vec2{1, 0.5f}, 0.2f))
        .AppendInterval(0.2f)
        .Append(tweens.Scale(body, Vec2{1, 1}, 0.2f));
}

void BTank::CalculateBulletLogic() {
    // loadBulletRate is in bullets per second and must not be zero. At a rate of 2 a reload takes
    // 0.5 seconds, and a timer of 0.25 shows the bar at 0.5. Capping the timer at the reload time
    // keeps the bar from passing 1.
    float reload = 1 / loadBulletRate;
    if (loadedBulletCount < maxBullet) {
        loadBulletTimer += time().deltaTime;
        if (loadBulletTimer >= reload) {
            loadBulletTimer = reload;
            loadedBulletCount = std::min(maxBullet, loadedBulletCount + 1);
        }
    }
    if (BTankBulletUI* ui = bulletUI.Get()) ui->UpdateBulletUI(loadBulletTimer * loadBulletRate);
}

// ---------------------------------------------------------------- death

void BTank::DestroyTank(const TankShooter& killTank) {
    if (state != State::PLAYING) return;
    // Set before anything else so that a second hit during the death sequence is ignored by the
    // check above. The shrink ends at 3.2 seconds, ahead of the removal at 5.
    state = State::DIED;
    StopMovement();
    if (BouncyTankGameMaster* g = Game()) g->HandlePlayerDeadEvent(*this, killTank);
    scene().tweens().Scale(&object(), 0.0f, kShrinkTime).SetDelay(kShrinkDelay);
    Explode();
    if (BouncyTankGameMaster* g = Game()) g->audio().PlaySound("explosion", 1, 1.2f);
    Wreck();
    RemoveAfter(kRemoveDelay);
}

// ---------------------------------------------------------------- bot

void BTank::BotLookOut() {
    // Asking for two hits lets the bot find a rival behind one bounce, with a wall as the first
    // hit and the tank as the second.
    if (HasRivalDetected(Sight(MuzzleDirection(), 2))) RequestToFire();
}

bool BTank::HasRivalDetected(const std::vector<RayHit>& hitList) const {
    for (const RayHit& hit : hitList)
        if (auto* tank = TankProjectile::TankOf<BTank>(hit.object);
            tank && tank->team != team && tank->IsPlaying() && !tank->Shielded())
            return true;
    return false;
}

bool BTank::CanMove() const {
    auto hits = Sight(Facing(), 1);
    // With nothing seen ahead there is no distance to judge, so the answer is no.
    if (hits.empty()) return false;
    // Measured from the tank's centre, although the ray starts at the muzzle.
    return Vec2::Distance(hits[0].point, object().Position()) > BotClearance();
}

std::vector<RayHit> BTank::Sight(Vec2 direction, int maxHit) const {
    // Something already touching the muzzle is returned as the only hit and no ray is cast.
    if (RayHit pressed = MuzzleContact()) return {pressed};
    return PhysicHelper::RayCastWithRefection(scene().physics(), MuzzlePosition(), direction, kRayDistance, maxHit);
}

}  // namespace cp
