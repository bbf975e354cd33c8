/*
 * Gives the one-button tank its weapons, health, pickups and bot behaviour. Fire launches a
 * missile while any are left and otherwise starts a routine that takes a shell from the pool, and
 * reloading goes on outside the FIRE state. Damage runs through TakeDamage into DestroyTank, which
 * reports the death, leaves a wreck and schedules its removal. The bot side sees through LookOut,
 * which serves both aiming and the check for a free way ahead. The state field links these parts,
 * as a death is accepted only while PLAYING.
 */
#include "games/minitank/MTank.h"

#include <algorithm>

#include "games/minitank/MBullet.h"
#include "games/minitank/MTankBulletUI.h"
#include "games/minitank/Missle.h"
#include "games/minitank/PickupItem.h"
#include "platform/time/Clock.h"
#include "platform/physics/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"
#include "services/HealthUI.h"

namespace cp {

namespace {

MiniTankGame* Game() { return MiniTankGame::Instance; }

void PlayGameSound(const std::string& clip, float pitch, float volume) {
    if (MiniTankGame* g = Game()) g->audio().PlaySound(clip, pitch, volume);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void MTank::Awake() {
    OneButtonTank::Awake();
    loadedBulletCount = maxBullet;
    // The missile mounts stay hidden until a pickup shows them.
    for (Object* mount : {misslePoint1.Get(), misslePoint2.Get()})
        if (mount) mount->SetActive(false);
}

void MTank::Start() {
    // A tank that comes back in the middle of the round starts by itself.
    MiniTankGame* g = Game();
    if (g && g->gameState == TankArenaMaster::GameState::PLAYING && state == State::READY) Play();
}

void MTank::SetUp(Button* button, MTankBulletUI* bullets, HealthUI* health, Label* score, TEAM t, PLAYER p,
                  bool isAI, DIFFICULTY_LEVEL level) {
    SetUpSeat(button, score, p, t, isAI, level);
    loadedBulletCount = maxBullet;
    bulletUI = bullets;
    if (bullets) {
        bullets->object().SetActive(true);
        bullets->UpdateBulletUI(loadedBulletCount);
    }
    currHealth = maxHealth;
    healthUI = health;
    if (health) {
        health->object().SetActive(true);
        health->UpdateHealthBar(currHealth, maxHealth);
    }
}

void MTank::Stop() {
    StopMovement();
    state = State::READY;
}

// ---------------------------------------------------------------- weapons

void MTank::Fire() {
    EnterFire();
    if (Rigidbody* body = rb.Get()) body->SetType(BodyType::DYNAMIC);
    if (missleCount > 0)
        LaunchMissle();
    else
        StartRoutine(FireCoroutine(1, fireRate));
}

Routine MTank::FireCoroutine(int numShoot, float rate) {
    // The state is checked again after every wait, so a tank that leaves FIRE cuts its burst
    // short.
    for (int i = 0; i < numShoot && movementState == MovementState::FIRE; ++i) {
        loadedBulletCount = std::max(0, loadedBulletCount - 1);
        if (MTankBulletUI* ui = bulletUI.Get()) ui->UpdateBulletUI(loadedBulletCount);
        Object* muzzle = bulletPointTrans.Get();
        float angle = muzzle ? muzzle->Rotation() : object().Rotation();
        Object* shell = scene().pool().Get(bulletKey, bulletPrefab, object().Parent(), MuzzlePosition(), angle);
        if (auto* bullet = shell->GetComponent<MBullet>()) bullet->Shoot(*this);
        if (Rigidbody* body = rb.Get()) {
            body->SetType(BodyType::DYNAMIC);
            // Recoil: each shot knocks the tank back by 0.05 to 0.15 units against its facing.
            body->SetPosition(body->Position() - Facing() * engine().random().Range(0.05f, 0.15f));
        }
        PlayGameSound("fired", 1, engine().random().Range(0.1f, 0.3f));
        co_await WaitSeconds{1 / rate};
    }
}

void MTank::LaunchMissle() {
    // With two missiles left the first mount is used, with one left the second. The count must
    // therefore drop only after the mount has been chosen, or the wrong one would be emptied and
    // hidden.
    Object* mount = (missleCount >= 2 ? misslePoint1 : misslePoint2).Get();
    Object* muzzle = bulletPointTrans.Get();
    // The missile starts at its mount but takes its angle from the muzzle, so it flies where the
    // tank aims.
    Vec2 at = mount ? mount->Position() : MuzzlePosition();
    float angle = muzzle ? muzzle->Rotation() : object().Rotation();
    Object* m = scene().pool().Get(missleKey, misslePrefab, object().Parent(), at, angle);
    if (auto* missle = m->GetComponent<Missle>()) {
        missle->Launch(*this);
        missle->Shoot();
    }
    if (mount) mount->SetActive(false);
    missleCount -= 1;
}

void MTank::CalculateBulletLogic() {
    // Firing pauses the reload without losing the time already gathered.
    if (movementState == MovementState::FIRE) return;
    loadBulletTimer += time().deltaTime;
    // A loadBulletRate of 2 gives one shell every 0.5 s, up to maxBullet.
    if (loadBulletTimer < 1 / loadBulletRate) return;
    loadBulletTimer = 0;
    loadedBulletCount = std::min(maxBullet, loadedBulletCount + 1);
    if (MTankBulletUI* ui = bulletUI.Get()) ui->UpdateBulletUI(loadedBulletCount);
}

// ---------------------------------------------------------------- damage and death

void MTank::TakeDamage(float damage, const TankShooter& rivalTank) {
    if (Shielded()) return;
    currHealth -= damage;
    // Health never shows below zero: with 5 left, a hit of 10 gives -5, which is set to 0 before
    // the tank is destroyed and the bar redrawn.
    if (currHealth <= 0) {
        currHealth = 0;
        DestroyTank(rivalTank);
    }
    if (HealthUI* bar = healthUI.Get()) bar->UpdateHealthBar(currHealth, maxHealth);
}

void MTank::DestroyTank(const TankShooter& killTank) {
    // Several hits can arrive around the moment of death; only the first gets past this line, so
    // the kill is reported once.
    if (state != State::PLAYING) return;
    state = State::DIED;
    if (MiniTankGame* g = Game()) g->HandlePlayerDeadEvent(*this, killTank);
    Explode();
    PlayGameSound("explosion", 1, 1.2f);
    Wreck();
    StopMovement();
    // The wreck stops blocking once the seat's next tank is about to come.
    delayExecuter.Execute(kWreckDelay, [this](const DelayExecuter::Parameters&) {
        for (Collider* c : object().GetComponentsInChildren<Collider>(true)) c->SetTrigger(true);
    });
    if (MiniTankGame* g = Game()) g->ShakeCamera();
    // Waits as long as the collider change above, so the wreck starts shrinking just as it stops
    // blocking.
    scene().tweens().Scale(&object(), 0.0f, kShrinkTime).SetDelay(kWreckDelay);
    RemoveAfter(kRemoveDelay);
}

// ---------------------------------------------------------------- pickups

void MTank::HandlePickupItemEvent(MiniTankGame::PickupItemType item) {
    switch (item) {
        case MiniTankGame::PickupItemType::MISSLE:
            // Set, not added: a tank with one missile left ends up with two, matching its two
            // mounts.
            missleCount = 2;
            ShowMounts();
            break;
        case MiniTankGame::PickupItemType::HEALTH:
            currHealth = maxHealth;
            if (HealthUI* bar = healthUI.Get()) bar->UpdateHealthBar(currHealth, maxHealth);
            break;
        case MiniTankGame::PickupItemType::SCALE_DOWN:
            // A tank already this small is left alone. A second ScaleDown would note the small
            // size as the one to return to and leave the tank small for good.
            if (object().LocalScale().x > kScaleDownScale) StartRoutine(ScaleDown(kScaleDownTime, kScaleDownScale));
            break;
    }
    if (MiniTankGame* g = Game()) g->audio().PlaySound("collect_item");
}

void MTank::ShowMounts() {
    for (Object* mount : {misslePoint1.Get(), misslePoint2.Get()})
        if (mount) mount->SetActive(true);
}

Routine MTank::ScaleDown(float time, float scale) {
    Vec2 before = object().LocalScale();
    object().SetLocalScale(scale);
    co_await WaitSeconds{time};
    // A wreck shrinks away on its own; it does not grow back.
    if (state == State::DIED) co_return;
    object().SetLocalScale(before);
}

// ---------------------------------------------------------------- bot

void MTank::DrawBotFigures() {
    OneButtonTank::DrawBotFigures();
    Random& rng = engine().random();
    switch (botLevel) {
        case DIFFICULTY_LEVEL::EASY:
            totalFirePerRequest_AI = 1;
            delayBetweenFire_AI = rng.Range(0.4f, 0.6f);
            break;
        case DIFFICULTY_LEVEL::MEDIUM:
            totalFirePerRequest_AI = 2;
            delayBetweenFire_AI = rng.Range(0.3f, 0.5f);
            break;
        case DIFFICULTY_LEVEL::HARD:
            // The integer range excludes its upper end, so a hard bot asks for 3 or 4 shots.
            totalFirePerRequest_AI = rng.Range(3, 5);
            delayBetweenFire_AI = rng.Range(0.3f, 0.5f);
            break;
    }
}

void MTank::LookForTargets() {
    // Only the first thing in the muzzle's line counts, so a wall in front of a rival keeps the
    // bot from firing at it.
    RayHit hit = LookOut(MuzzleDirection());
    if (!hit) return;
    if (auto* rival = TankProjectile::TankOf<MTank>(hit.object);
        rival && rival->team != team && rival->state != State::DIED && !rival->Shielded())
        StartRoutine(RequestToFire(totalFirePerRequest_AI, delayBetweenFire_AI));
    else if (hit.object->GetComponent<PickupItem>())
        RequestToFireAndMove();
}

Routine MTank::RequestToFire(int quantity, float delay) {
    // The first request goes out at once and the delay follows each one, so three requests 0.4 s
    // apart are made at 0, 0.4 and 0.8 s.
    for (int i = 0; i < quantity; ++i) {
        RequestToFireAndMove();
        co_await WaitSeconds{delay};
    }
}

bool MTank::CanMove() const {
    RayHit hit = LookOut(Facing());
    // A pickup counts as a free way, since the bot should drive into it and not stop short.
    if (!hit || hit.object->GetComponent<PickupItem>()) return true;
    return Vec2::Distance(hit.point, object().Position()) > BotClearance();
}

RayHit MTank::LookOut(Vec2 direction) const {
    // Something already touching the muzzle takes precedence over whatever the ray would find
    // further off.
    if (RayHit pressed = MuzzleContact()) return pressed;
    // Leaves out the projectile layer, so shells in the air neither block the view nor stop the
    // tank.
    uint32_t mask = kAllLayers & ~LayerBit(TankProjectile::kLayer);
    // The tank's own colliders are skipped, and so are triggers other than pickups. A wreck whose
    // colliders DestroyTank has turned into triggers is thus looked straight through.
    for (const RayHit& hit : scene().physics().RayCastAll(MuzzlePosition(), direction, PhysicsWorld::kUnbounded, mask,
                                                          true, OwnColliders()))
        if (!hit.collider->IsTrigger() || hit.object->GetComponent<PickupItem>()) return hit;
    return {};
}

}  // namespace cp
