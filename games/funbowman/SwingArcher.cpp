/*
 * Plays one archer from seat set-up to death: it nocks and looses arrows, hops, is pulled upright
 * by a torque, takes hits and fades away. A shot needs both currentArrow and isReloadedArrow;
 * ReloadArrow sets them, Shoot clears them, and Update's timer brings ReloadArrow round again. A
 * bot goes through the same Shoot and Jump, called from Update on two timers. Nothing here turns
 * the bow: the aim is wherever the swaying body points it at the moment of the shot.
 */
#include "games/funbowman/SwingArcher.h"

#include <cmath>

#include "games/common/SideViewArena.h"
#include "games/funbowman/Arrow.h"
#include "games/funbowman/FunBowManGameMaster.h"
#include "games/ragdollcore/Bowstring.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/DeviceServices.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenManager.h"

namespace cp {

namespace {
constexpr float kRayLength = 1000;
constexpr float kAimRest = 1;
constexpr float kHopOffCentre = 0.06f;
}  // namespace

void SwingArcher::SetUp(Button* button, HealthUI* bar, Label* score, PLAYER p, TEAM t, bool bot,
                        DIFFICULTY_LEVEL level, FightRoundMaster& game) {
    SetUpSeat(button, bar, score, p, t, bot, game);
    if (bot) {
        switch (level) {
            case DIFFICULTY_LEVEL::EASY: maxHealth = 60, shootRayTime = 1.0f; break;
            case DIFFICULTY_LEVEL::MEDIUM: maxHealth = 80, shootRayTime = 0.3f; break;
            // This interval is shorter than a usual frame, so a hard bot looks for a rival on
            // nearly every update, while an easy one looks once a second.
            case DIFFICULTY_LEVEL::HARD: maxHealth = 100, shootRayTime = 0.01f; break;
        }
        aiJumpTime = engine().random().Range(2.0f, 4.0f);
    }
    currHealth = maxHealth;
    UpdateHealthUI();
}

void SwingArcher::Start() {
    RefreshGravity();
    currHealth = maxHealth;
    UpdateHealthUI();
    // Read here, before a hit can tint it: a colour taken in mid-flash would be kept as the normal
    // one.
    if (ShapeRenderer* look = sprite.Get()) originalColor = look->color;
    for (LineRenderer* line : {stringLineTop.Get(), stringLineBottom.Get()})
        if (line) line->object().SetActive(true);
    DrawStringBow();
    ShowAimHelper(false);
    // One that comes back during play plays at once.
    if (GameIsPlaying()) Play();
}

void SwingArcher::Play() {
    SideFighter::Play();
    if (Rigidbody* body = rb.Get()) body->SetType(BodyType::DYNAMIC);
    // Comes after the base Play, since ReloadArrow nocks nothing unless IsPlaying holds.
    ReloadArrow();
}

void SwingArcher::ShowAimHelper(bool on) {
    if (Object* aim = aimHelperTrans.Get()) aim->SetActive(on);
}

// ---------------------------------------------------------------- every frame

void SwingArcher::Update() {
    float dt = time().deltaTime;
    if (isBOT && IsPlaying()) {
        aiJumpTimer += dt;
        if (aiJumpTimer >= aiJumpTime) {
            Jump();
            aiJumpTimer = 0;
            aiJumpTime = float(engine().random().Range(2, 5));
        }
        shootRayTimer += dt;
        if (shootRayTimer >= shootRayTime) {
            shootRayTimer = 0;
            ShootRay();
        }
    }
    // A landing is only noticed on colliders with the ground tag. After 3 s without one the archer
    // counts as grounded anyway, so one resting on something else can hop and right itself again.
    if (!isGrounded) {
        timerRevealIsGround += dt;
        if (timerRevealIsGround >= kGroundedAfter) {
            isGrounded = true;
            timerRevealIsGround = 0;
        }
    }
    if (!isReloadedArrow) {
        reloadedArrowTmer += dt;
        if (reloadedArrowTmer >= kReloadTime) {
            reloadedArrowTmer = 0;
            ReloadArrow();
        }
    }
    if (IsPlaying()) Regenerate(dt);
}

// A spring without damping: the torque is the shortest signed angle back to restRotation times
// muscleStanding. With rest 0 and the body at 350, fmod gives -350, adding 360 gives 10, and the
// torque is 10 * 0.2 = 2; unwrapped it would be -70 and turn the body the long way round.
void SwingArcher::Standing() {
    RefreshGravity();
    Rigidbody* body = rb.Get();
    if (!body || !isGrounded || state == State::DIED || body->Type() != BodyType::DYNAMIC) return;
    float d = std::fmod(restRotation - body->Rotation(), 360.0f);
    if (d < 0) d += 360;
    float e = d > 180 ? d - 360 : d;
    body->AddTorque(e * muscleStanding);
}

void SwingArcher::DrawStringBow() {
    Object* top = topBowPoint.Get();
    Object* bottom = bottomBowPoint.Get();
    if (!top || !bottom) return;
    std::optional<Vec2> nock;
    if (Object* loaded = loadedBowPoint.Get(); loaded && currentArrow && isReloadedArrow) nock = loaded->Position();
    Bowstring::Draw(stringLineTop.Get(), stringLineBottom.Get(), top->Position(), bottom->Position(), nock);
}

Vec2 SwingArcher::AimDirection() const {
    Object* nock = arrowSprawnPoint.Get();
    // The spawn point's local x runs from tip to tail, hence the minus.
    return nock ? -nock->Right() : object().Right();
}

// ---------------------------------------------------------------- shooting

void SwingArcher::ReloadArrow() {
    // Set even when no arrow follows: before play Update's timer may run out with nothing nocked,
    // and Play then calls this again.
    isReloadedArrow = true;
    Object* point = arrowSprawnPoint.Get();
    if (!IsPlaying() || currentArrow || !point || !arrowPrefab) return;
    Object* made = scene().Instantiate(arrowPrefab, point, point->Position(), point->Rotation());
    made->SetLocalPosition({});
    made->SetLocalRotation(0);
    currentArrow = made->GetComponent<FunBowMan::Arrow>();
    if (!currentArrow) {
        made->Destroy();
        return;
    }
    if (!isBOT) ShowAimHelper(true);
}

void SwingArcher::Shoot() {
    FunBowMan::Arrow* arrow = currentArrow.Get();
    if (!IsPlaying() || !arrow || !isReloadedArrow) return;
    Vec2 direction = AimDirection();
    // Moved out to the archer's own parent, or the flying arrow would still turn with the body and
    // vanish with a dying archer.
    arrow->object().SetParent(object().Parent());
    arrow->Loose(*this, direction * kShotImpulse, kArrowGravity, kArrowLife);
    currentArrow.Reset();
    isReloadedArrow = false;
    reloadedArrowTmer = 0;
    ShowAimHelper(false);
    if (auto* game = FunBowManGameMaster::Instance)
        game->audio().PlaySound("shoot", 1, engine().random().Range(1.5f, 2.0f));
}

// The ray starts at rayStartPoint and runs away from the nock, with the archer's own colliders
// left out so that it cannot see itself. Only one hit is looked at, so a floor or a teammate in
// the way means no shot.
void SwingArcher::ShootRay() {
    Object* from = rayStartPoint.Get();
    Object* nock = arrowSprawnPoint.Get();
    if (!from || !nock) return;
    std::vector<const Collider*> own;
    for (Collider* c : object().GetComponentsInChildren<Collider>(true)) own.push_back(c);
    RayHit hit = scene().physics().RayCast(from->Position(), from->Position() - nock->Position(), kRayLength,
                                           kAllLayers, false, own);
    SideFighter* seen = hit ? SideFighter::Of(hit.object) : nullptr;
    if (!seen || seen == this || !IsRivalOf(*seen)) return;
    aiState = AIState::SHOOTING;
    // Shoot turns this down by itself while no arrow is nocked, so a rival seen during the reload
    // does no harm.
    Shoot();
    delayExecuter.Execute(kAimRest, [this](const DelayExecuter::Parameters&) { aiState = AIState::AIMING; });
}

// ---------------------------------------------------------------- hopping

void SwingArcher::Jump() {
    Rigidbody* body = rb.Get();
    if (!IsPlaying() || !isGrounded || !body) return;
    // Away from its own floor, leaning half as far as the body (a ceiling archer hangs head
    // down, so its up points down): a tilted archer hops aside without wandering off its corner.
    // A little off the middle, so every hop sets it swaying and its bow with it.
    Vec2 away{0, isGravityDown ? 1.0f : -1.0f};
    // A body tilted 30 degrees hops at 15: (-0.5, 0.87) + (0, 1) = (-0.5, 1.87).
    Vec2 direction = (object().Up() + away).Normalized();
    float side = engine().random().Range(-kHopOffCentre, kHopOffCentre);
    body->AddImpulseAtPosition(direction * forceJump, body->WorldCenterOfMass() + object().Right() * side);
    isGrounded = false;
    timerRevealIsGround = 0;
    if (auto* game = FunBowManGameMaster::Instance)
        game->audio().PlaySound("jump", engine().random().Range(0.8f, 1.5f));
}

void SwingArcher::OnCollisionEnter(const Contact& contact) {
    if (contact.other && contact.other->tag == SideViewArena::kGroundTag) isGrounded = true;
}

// ---------------------------------------------------------------- damage

void SwingArcher::TakeDamage(float damage, PLAYER killArcher) {
    // Die leaves the playing state, so a second arrow cannot kill and score twice.
    if (!IsPlaying()) return;
    currHealth -= damage;
    UpdateHealthUI();
    if (currHealth <= 0) Die(killArcher);
    Flash(sprite.Get(), originalColor, Color{1, 0, 0, 1}, 0.1f, 2);
    if (auto* game = FunBowManGameMaster::Instance)
        game->audio().PlaySound("hurt", engine().random().Range(0.8f, 1.5f));
}

// The delays fit together: the bar goes at 2 s, the fade runs from 1.5 s to 1.5 + 1.5 = 3 s, and
// the object is removed at 3 s. Lengthening the fade without kRemoveAfterDeath would cut it short.
// The round master is told while the archer still exists.
void SwingArcher::Die(PLAYER killArcher) {
    state = State::DIED;
    currHealth = 0;
    UpdateHealthUI();
    delayExecuter.Execute(kHideBarAfterDeath, [this](const DelayExecuter::Parameters&) {
        if (HealthUI* bar = healthUI.Get()) bar->object().SetActive(false);
    });
    if (Button* b = controlButton.Get()) b->object().SetActive(false);
    ShowAimHelper(false);
    engine().device().Vibrate(int(player));
    auto* game = FunBowManGameMaster::Instance;
    if (game) game->audio().PlaySound("die");
    delayExecuter.Execute(kDeathFadeDelay, [this](const DelayExecuter::Parameters&) { FadeAway(); });
    if (game) game->HandlePlayerDeadEvent(*this, killArcher);
    object().Destroy(kRemoveAfterDeath);
}

void SwingArcher::FadeAway() {
    TweenManager& tweens = scene().tweens();
    for (ShapeRenderer* art : object().GetComponentsInChildren<ShapeRenderer>()) {
        tweens.KillAll(&art->object());
        tweens.Fade(art, &art->color, 0, kDeathFade);
    }
    // The strings are LineRenderers, which the loop above does not reach, so they are switched off
    // at once.
    for (LineRenderer* line : {stringLineTop.Get(), stringLineBottom.Get()})
        if (line) line->object().SetActive(false);
}

}  // namespace cp
