/*
 * Runs one gunman, person or bot, from set-up to death. While it aims, Update turns the gun arm;
 * Shoot then locks it into a burst, and a routine spends the rounds one by one along the arm's
 * current direction before aiming resumes. The magazine refills on its own timer, even during a
 * burst. A bot goes through the same Shoot, prompted by a timer or by its ray. Facing and gravity
 * side together decide how the gunman is drawn and which way it hops.
 */
#include "games/fungun/Snipper.h"

#include <algorithm>

#include "games/fungun/BulletFunGun.h"
#include "games/fungun/BulletUI.h"
#include "games/fungun/FunGunGameMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Scene.h"
#include "platform/device/DeviceServices.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenManager.h"

namespace cp {

namespace {
constexpr float kRayLength = 1000;
constexpr float kKick = 5;
constexpr float kDestroyAfterDeath = 0.05f;
constexpr float kDeadPop = 5, kDeadSpin = 320;
}  // namespace

void Snipper::SetUp(Button* button, BulletUI* bullets, HealthUI* health, Label* score, TEAM t, PLAYER p, bool isAI,
                    DIFFICULTY_LEVEL level, FightRoundMaster& game) {
    SetUpSeat(button, health, score, p, t, isAI, game);
    bulletUI = bullets;
    loadedBullet = maxBullet;
    if (bullets) bullets->object().SetActive(true);
    UpdateBullets();
    currHealth = maxHealth;
    UpdateHealthUI();
    // Comes last because the level replaces maxHealth: a HARD bot ends up with 100 health,
    // whatever was put on the bar just before.
    if (isAI) ApplyBotLevel(level);
}

// The ray interval sets how finely a bot searches. With the arm sweeping 240 degrees a second,
// EASY looks about every 72 degrees, MEDIUM every 48 and HARD every 12. The interval of the timed
// shot is drawn here, not anew for each shot.
void Snipper::ApplyBotLevel(DIFFICULTY_LEVEL level) {
    Random& rng = engine().random();
    switch (level) {
        case DIFFICULTY_LEVEL::EASY:
            maxHealth = 30;
            shootRaycastTime = 0.3f;
            aiShootingTime = float(rng.Range(5, 7));
            break;
        case DIFFICULTY_LEVEL::MEDIUM:
            maxHealth = 50;
            shootRaycastTime = 0.2f;
            aiShootingTime = float(rng.Range(4, 6));
            break;
        case DIFFICULTY_LEVEL::HARD:
            maxHealth = 100;
            shootRaycastTime = 0.05f;
            aiShootingTime = 3;
            break;
    }
    currHealth = maxHealth;
    UpdateHealthUI();
    ShowAimHelper(false);
}

void Snipper::Start() {
    RefreshGravity();
    ShowAimHelper(true);
    // The look-out ray skips these colliders and each bullet is told to ignore them. Clearing
    // first keeps a repeated Start from listing them twice.
    colliderList.clear();
    for (Collider* c : object().GetComponentsInChildren<Collider>(true)) colliderList.push_back(c);
    currHealth = maxHealth;
    UpdateHealthUI();
    // Drawn once, so all shots of one gunman share a pitch and differ from the other seats' guns.
    pitchAk17Sound = engine().random().Range(0.8f, 1.2f);
    if (ShapeRenderer* head = headSP.Get()) originalColor = head->color;
    FaceLook();
    // A gunman that starts while the round is already running joins in at once.
    if (GameIsPlaying()) Play();
}

void Snipper::Play() {
    SideFighter::Play();
    if (Rigidbody* body = rb.Get()) body->SetType(BodyType::DYNAMIC);
}

// ---------------------------------------------------------------- every frame

void Snipper::Update() {
    float dt = time().deltaTime;
    // At weaponRPM 40 this is 240 degrees a second, a full turn in 1.5 seconds. It stands before
    // the playing check, so the arm also turns outside play; during a burst only the kicks move
    // it.
    if (shootState == ShootState::AIMING)
        if (Object* arm = gunArmTrans.Get()) arm->SetLocalRotation(arm->LocalRotation() + dt / 60 * 360 * weaponRPM);
    if (!IsPlaying()) return;
    if (isBOT) {
        aiShootingTimer += dt;
        if (aiShootingTimer >= aiShootingTime) {
            Shoot();
            // Reset even if Shoot refused, so a bot short of rounds waits a whole interval before
            // its next timed try.
            aiShootingTimer = 0;
        }
        shootRaycastTimer += dt;
        if (shootRaycastTimer >= shootRaycastTime) {
            shootRaycastTimer = 0;
            if (shootState == ShootState::AIMING) ShootRay();
        }
        // A rival found by the ray just above is answered in the same frame. The timed shot starts
        // counting afresh, so the two don't follow on each other's heels.
        if (isTargeted) {
            isTargeted = false;
            aiShootingTimer = 0;
            Shoot();
        }
    }
    loadBulletTimer += dt;
    // The timer also runs while the magazine is full, so the first round after a burst may arrive
    // at any moment within loadBulletTime. The cap keeps the count at maxBullet.
    if (loadBulletTimer >= loadBulletTime) {
        loadBulletTimer = 0;
        loadedBullet = std::min(maxBullet, loadedBullet + 1);
        UpdateBullets();
    }
    Regenerate(dt);
}

void Snipper::LateUpdate() { FaceLook(); }

void Snipper::FaceLook() {
    if (Object* look = lookTrans.Get()) look->SetLocalScale({1, isGravityDown ? 1.0f : -1.0f});
    // "Right" is the gunman's own: a ceiling gunman's right is the floor's left.
    if (Object* figure = figureTrans.Get()) figure->SetLocalScale({isFacingRight == isGravityDown ? 1.0f : -1.0f, 1});
}

void Snipper::UpdateBullets() {
    if (BulletUI* ui = bulletUI.Get()) ui->UpdateBulletUI(loadedBullet);
}

void Snipper::ShowAimHelper(bool on) {
    if (Object* aim = aimHelperTrans.Get()) aim->SetActive(on);
}

// Falls back to the object's own right when a part is gone or the muzzle lies within 0.0001 of the
// pivot, where normalizing would have no usable direction.
Vec2 Snipper::AimDirection() const {
    Object* arm = gunArmTrans.Get();
    Object* muzzle = bulletSprawnPoint.Get();
    if (!arm || !muzzle) return object().Right();
    Vec2 d = muzzle->Position() - arm->Position();
    return d.SqrLength() > 1e-8f ? d.Normalized() : object().Right();
}

// ---------------------------------------------------------------- shooting

void Snipper::ShootRay() {
    if (!GameIsPlaying()) return;
    Object* muzzle = bulletSprawnPoint.Get();
    if (!muzzle) return;
    std::vector<const Collider*> own;
    for (const Handle<Collider>& c : colliderList)
        if (c) own.push_back(c.Get());
    RayHit hit = scene().physics().RayCast(muzzle->Position(), AimDirection(), kRayLength, kAllLayers, false, own);
    if (!hit) return;
    SideFighter* other = SideFighter::Of(hit.object);
    // Only raises the flag; Update does the firing and lowers it again.
    if (other && other != this && IsRivalOf(*other)) isTargeted = true;
}

void Snipper::Shoot() {
    if (!IsPlaying() || shootState != ShootState::AIMING) return;
    // A bot holds its fire until at least three rounds are loaded, while a person may fire with
    // fewer.
    if (isBOT && loadedBullet <= 2) return;
    // Set before the routine starts, so a second press during the burst is turned away by the
    // check above.
    shootState = ShootState::SHOOTING;
    if (!isBOT) ShowAimHelper(false);
    StartRoutine(ShootCoroutine(loadedBullet, shootingRate));
}

Routine Snipper::ShootCoroutine(int numShoot, float rate) {
    // The count is fixed at the press: a round loaded meanwhile stays for the next burst. Five
    // rounds at rate 10 leave 0.1 seconds apart, and the wait after the last one holds the arm
    // too, 0.5 seconds in all. With no rounds the loop is skipped and aiming resumes.
    for (int i = 0; i < numShoot; ++i) {
        loadedBullet = std::max(0, loadedBullet - 1);
        UpdateBullets();
        FireOne();
        co_await WaitSeconds{1 / rate};
    }
    shootState = ShootState::AIMING;
    if (isBOT)
        Jump();
    else
        ShowAimHelper(true);
}

void Snipper::FireOne() {
    Object* muzzle = bulletSprawnPoint.Get();
    Vec2 at = muzzle ? muzzle->Position() : object().Position();
    // The bullet flies along its negative x: turned so that it points along the arm.
    float angle = Vec2::Angle(-AimDirection());
    Object* bullet = scene().pool().Get(bulletKey, bulletPrefab, object().Parent(), at, angle);
    if (auto* b = bullet->GetComponent<BulletFunGun>()) {
        // Comes before the launch, since the bullet appears at the muzzle, right beside the
        // gunman's own colliders.
        b->IgnoreCollision(colliderList);
        b->Shoot(*this);
    }
    if (FunGunGameMaster* game = FunGunGameMaster::Instance) game->audio().PlaySound("ak47", pitchAk17Sound);
    Random& rng = engine().random();
    // The kick follows the shot, so this bullet keeps the direction already read and the next one
    // takes the shifted arm, up to 5 degrees to either side.
    if (Object* arm = gunArmTrans.Get()) arm->SetLocalRotation(arm->LocalRotation() - rng.Range(-kKick, kKick));
}

// ---------------------------------------------------------------- hopping

void Snipper::Jump() {
    if (!IsPlaying() || !IsStandOnGround()) return;
    // The sign is stored in the field; taking the absolute value first keeps it negative on every
    // later hop from the ceiling.
    if (!isGravityDown) jumpForceY = -std::abs(jumpForceY);
    Object* look = lookTrans.Get();
    float verticalScale = look ? look->LocalScale().y : 1;
    float x = jumpForceX;
    // Turns the gunman's own facing into a world direction. Facing right gives +150 on the floor
    // but -150 on the ceiling, where the drawing is turned over.
    if ((verticalScale > 0 && !isFacingRight) || (verticalScale <= 0 && isFacingRight)) x = -x;
    if (Rigidbody* body = rb.Get()) body->AddForce({x, jumpForceY});
    if (FunGunGameMaster* game = FunGunGameMaster::Instance)
        game->audio().PlaySound("jump", engine().random().Range(0.8f, 1.2f));
}

bool Snipper::IsStandOnGround() const {
    Object* check = m_GroundCheck.Get();
    if (!check) return false;
    for (Collider* c : scene().physics().OverlapCircle(check->Position(), k_GroundedRadius, m_WhatIsGround)) {
        Object& o = c->object();
        // The gunman's own parts would otherwise count as ground and let it hop in mid-air.
        // Objects sharing its name are left out as well.
        if (o.name != object().name && !o.IsDescendantOf(&object())) return true;
    }
    return false;
}

void Snipper::OnCollisionEnter(const Contact& contact) {
    if (!contact.other) return;
    // Both gravity sides end up hopping away from the wall: after "Left" a floor gunman faces
    // right and a ceiling one faces its own left, and Jump gives +150 for either.
    if (contact.other->name == "Left") isFacingRight = isGravityDown;
    if (contact.other->name == "Right") isFacingRight = !isGravityDown;
}

// ---------------------------------------------------------------- damage

void Snipper::TakeDamage(float damage, PLAYER killPlayer) {
    if (!IsPlaying()) return;
    currHealth -= damage;
    if (currHealth <= 0) {
        currHealth = 0;
        // Marked dead before the game master is told, so its handler already finds this gunman out
        // of the round.
        state = State::DIED;
        FunGunGameMaster* game = FunGunGameMaster::Instance;
        if (game) game->HandlePlayerDeadEvent(*this, killPlayer);
        if (Button* b = controlButton.Get()) b->object().SetActive(false);
        if (HealthUI* bar = healthUI.Get()) bar->object().SetActive(false);
        if (BulletUI* ui = bulletUI.Get()) ui->object().SetActive(false);
        // The fallen seat's own pad buzzes; the whole table buzzes once, at the round's end.
        engine().device().Vibrate(int(player));
        if (game) game->audio().PlaySound("die");
        CreateDeadPlayer();
        return;
    }
    UpdateHealthUI();
    if (ShapeRenderer* head = headSP.Get()) Flash(head, originalColor, Color{1, 0, 0, 1}, 0.1f, 2);
}

void Snipper::CreateDeadPlayer() {
    if (deadPrefab) {
        Object* dead = scene().Instantiate(deadPrefab, object().Parent(), object().Position(), 0);
        if (auto* body = dead->GetComponent<Rigidbody>()) {
            if (Rigidbody* own = rb.Get()) body->SetGravityScale(own->GravityScale());
            // A little pop away from its floor first, then it tumbles off through it.
            Random& rng = engine().random();
            body->SetVelocity({rng.Range(-1.5f, 1.5f), isGravityDown ? kDeadPop : -kDeadPop});
            body->SetAngularVelocity(rng.Chance(0.5f) ? kDeadSpin : -kDeadSpin);
        }
    }
    // A hit flash may still be running on the head; it is ended before the gunman is destroyed.
    if (Object* head = headSP ? &headSP->object() : nullptr) scene().tweens().KillAll(head);
    object().Destroy(kDestroyAfterDeath);
}

}  // namespace cp
