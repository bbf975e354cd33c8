/*
 * Runs a tank on a single button. While playing it turns on the spot; a press fires if there is
 * ammo and drives if not, and holding on after a shot drives too. Letting go stops the tank, and
 * after a pause it turns again. Update steps these movement states and the bot, while FixedUpdate
 * keeps the body to them. The bot works through the same press and release calls as a person, so
 * both obey the same rules.
 */
#include "games/tankcore/OneButtonTank.h"

#include <algorithm>
#include <cmath>

#include "games/tankcore/TankLook.h"
#include "games/tankcore/TankProjectile.h"
#include "platform/base/SeatStyle.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"

#include "games/tankcore/TankExplosion.h"
#include "platform/time/Clock.h"
#include "platform/physics/Collider.h"
#include "platform/draw/Glow.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"

namespace cp {

void OneButtonTank::Awake() {
    if (!rb) rb = GetComponent<Rigidbody>();
    if (!bodySpriteRenderer)
        if (Object* body = bodyTrans.Get()) bodySpriteRenderer = body->GetComponentInChildren<ShapeRenderer>();
    rotatePoint = object().Position();
}

void OneButtonTank::OnDestroy() { UnbindButton(); }

Vec2 OneButtonTank::MuzzlePosition() const {
    Object* muzzle = bulletPointTrans.Get();
    return muzzle ? muzzle->Position() : object().Position();
}

Vec2 OneButtonTank::MuzzleDirection() const {
    Vec2 d = MuzzlePosition() - object().Position();
    // With no muzzle, or one on the tank's centre, the difference has no direction to normalise,
    // so the tank's facing stands in.
    return d.SqrLength() > 1e-8f ? d.Normalized() : Facing();
}

TankShooter OneButtonTank::AsShooter() { return {player, team, Handle<OneButtonTank>(this)}; }

std::vector<const Collider*> OneButtonTank::OwnColliders() const {
    std::vector<const Collider*> out;
    for (Collider* c : object().GetComponentsInChildren<Collider>(true)) out.push_back(c);
    return out;
}

// Reports what the muzzle is already inside, such as a wall or tank the barrel is pushed against.
// The tank's own colliders give an empty hit. The point is not on a surface, so the normal is
// simply taken as facing back along the barrel, at distance 0.
RayHit OneButtonTank::MuzzleContact() const {
    Vec2 at = MuzzlePosition();
    Collider* c = scene().physics().OverlapPoint(at);
    if (!c || c->object().IsDescendantOf(&object()) || &c->object() == &object()) return {};
    return RayHit{c, &c->object(), at, -MuzzleDirection(), 0, 0};
}

// The tank's own delayed destroy: it holds even while the wreck is switched off.
void OneButtonTank::RemoveAfter(float seconds) { object().Destroy(seconds); }

// Gives the enemy tank the muzzle is pressed into, or null if it is a teammate, shielded or not
// playing.
OneButtonTank* OneButtonTank::PointBlankRival() const {
    RayHit pressed = MuzzleContact();
    if (!pressed) return nullptr;
    OneButtonTank* rival = TankProjectile::TankOf(pressed.object);
    return rival && rival->IsPlaying() && !rival->Shielded() && rival->team != team ? rival : nullptr;
}

// ---------------------------------------------------------------- motion

void OneButtonTank::SetUpSeat(Button* button, Label* score, PLAYER p, TEAM t, bool bot, DIFFICULTY_LEVEL level) {
    player = p;
    team = t;
    isBOT = bot;
    botLevel = level;
    scoreText = score;
    if (score)
        if (Object* holder = score->object().Parent()) holder->SetActive(true);
    shootButton = button;
    BindButton(button);
    // Has to follow BindButton, which switches the button on; the other way round a bot's button
    // would show.
    if (isBOT && button) button->object().SetActive(false);
}

void OneButtonTank::Play() {
    // The state comes first, as Rotate does nothing unless the tank is playing.
    state = State::PLAYING;
    if (isBOT) DrawBotFigures();
    Rotate();
}

void OneButtonTank::Rotate() {
    Rigidbody* body = rb.Get();
    if (state != State::PLAYING || !body) return;
    movementState = MovementState::ROTATE;
    delayStopAfterMove_NextRotate_TIMER = 0;
    delayAfterFire_NextMove_TIMER = 0;
    // The spot is remembered so that FixedUpdate can hold the tank there. Being kinematic, it is
    // not shoved about by other bodies while it turns.
    rotatePoint = body->Position();
    body->SetType(BodyType::KINEMATIC);
    body->SetAngularVelocity(rotationSpeed);
    body->SetAngularDrag(0);
    body->SetVelocity({});
}

void OneButtonTank::Move() {
    Rigidbody* body = rb.Get();
    if (state != State::PLAYING || !body) return;
    movementState = MovementState::MOVE;
    // Back to dynamic, so walls and other tanks can stop it. The speed is set outright for a start
    // without lag; FixedUpdate keeps pushing from there.
    body->SetType(BodyType::DYNAMIC);
    body->SetAngularVelocity(0);
    body->SetVelocity(Facing() * movementSpeed);
}

void OneButtonTank::StopMovement() {
    movementState = MovementState::STOP;
    if (Rigidbody* body = rb.Get()) {
        body->SetAngularVelocity(0);
        body->SetVelocity({});
    }
}

void OneButtonTank::EnterFire() {
    movementState = MovementState::FIRE;
    if (Rigidbody* body = rb.Get()) {
        body->SetAngularVelocity(0);
        body->SetVelocity({});
    }
}

void OneButtonTank::PressButton() {
    // Noted even when the tank is not playing, so the flag follows the button itself.
    isShootButtonPressing = true;
    delayAfterFire_NextMove_TIMER = 0;
    delayStopAfterMove_NextRotate_TIMER = 0;
    if (state != State::PLAYING) return;
    if (HasAmmo())
        Fire();
    else
        Move();
}

void OneButtonTank::GrantGrace(float seconds) {
    graceTimer_ = seconds;
    // The ring is made once and reused; a later grant only restarts the timer.
    if (!shieldRing_) {
        Object* ring = object().CreateChild("Shield");
        auto* look = ring->AddComponent<ShapeRenderer>();
        look->sortingLayer = TankLook::kTankLayer + 2;
        look->SetShape(Shape::Ring(0.62f, 0.54f, SeatStyle::Of(int(player)).light));
        shieldRing_ = look;
    }
    // A step of zero shows the ring at once instead of at the next Update.
    StepGrace(0);
}

// The ring blinks faster as the grace runs out.
void OneButtonTank::StepGrace(float dt) {
    graceTimer_ = std::max(0.0f, graceTimer_ - dt);
    ShapeRenderer* ring = shieldRing_.Get();
    if (!ring) return;
    ring->visible = Shielded();
    // Alpha swings between 0.1 and 1. The cosine takes 2 pi / 12, about 0.52 s, for one blink.
    ring->alpha = 0.55f + 0.45f * std::cos(graceTimer_ * 12);
}

void OneButtonTank::Update() {
    StepGrace(time().deltaTime);
    if (state != State::PLAYING) {
        StopMovement();
        return;
    }
    // The bot goes before the movement step, so its press or release takes effect in the same
    // frame.
    if (isBOT) HandleAILogic_v2();
    StepMovementState(time().deltaTime);
    CalculateBulletLogic();
}

void OneButtonTank::StepMovementState(float dt) {
    switch (movementState) {
        case MovementState::STOP:
            delayStopAfterMove_NextRotate_TIMER += dt;
            if (delayStopAfterMove_NextRotate_TIMER > delayStopAfterMove_NextRotate_Time) {
                delayStopAfterMove_NextRotate_TIMER = 0;
                Rotate();
            }
            break;
        case MovementState::FIRE:
            delayAfterFire_NextMove_TIMER += dt;
            // After a shot the tank drives only if the button is still held when the delay is
            // over. Let go earlier, and the check below sends it to STOP, from where it goes back
            // to turning.
            if (delayAfterFire_NextMove_TIMER >= delayAfterFire_NextMove_Time && isShootButtonPressing) {
                delayAfterFire_NextMove_TIMER = 0;
                Move();
            }
            if (!isShootButtonPressing) StopMovement();
            break;
        case MovementState::MOVE:
            if (!isShootButtonPressing) StopMovement();
            break;
        case MovementState::ROTATE:
            break;
    }
}

void OneButtonTank::FixedUpdate() {
    Rigidbody* body = rb.Get();
    if (state != State::PLAYING || !body) return;
    if (movementState == MovementState::ROTATE) {
        body->MovePosition(rotatePoint);
    } else if (movementState == MovementState::MOVE) {
        body->SetAngularVelocity(0);
        body->SetAngularDrag(kDriveAngularDrag);
        // An impulse on every physics step would build up speed without end; the limit at the
        // bottom caps it, keeping the direction.
        body->AddImpulse(Facing() * movementSpeed);
    }
    Vec2 v = body->Velocity();
    if (v.SqrLength() > kSpeedLimit * kSpeedLimit) body->SetVelocity(v.Normalized() * kSpeedLimit);
}

// ---------------------------------------------------------------- button

void OneButtonTank::BindButton(Button* button) {
    // Dropping the old button first keeps one press from being answered twice after a rebind.
    UnbindButton();
    if (!button) return;
    button->object().SetActive(true);
    boundButton_ = button;
    Handle<OneButtonTank> self(this);
    pressToken_ = button->onPress.Add(*this, [self] {
        if (OneButtonTank* t = self.Get()) t->PressButton();
    });
    releaseToken_ = button->onRelease.Add(*this, [self] {
        if (OneButtonTank* t = self.Get()) t->ReleaseButton();
    });
}

void OneButtonTank::UnbindButton() {
    // The tokens belong to this button, so they are removed while the handle still leads to it.
    // Once the handle is reset, another call does nothing.
    if (Button* b = boundButton_.Get()) {
        b->onPress.Remove(pressToken_);
        b->onRelease.Remove(releaseToken_);
    }
    boundButton_.Reset();
}

// ---------------------------------------------------------------- death

void OneButtonTank::Wreck() {
    if (ShapeRenderer* hull = bodySpriteRenderer.Get()) hull->color = Color::Black();
    for (Glow* light : object().GetComponentsInChildren<Glow>(true)) scene().Destroy(light);
}

void OneButtonTank::Explode(float scale) {
    TankExplosion::Spawn(scene(), explosionKey, explosionPrefab, object().Parent(), object().Position(), {scale, scale});
}

// ---------------------------------------------------------------- bot

void OneButtonTank::DrawBotFigures() {
    // These ranges hold for the first drive and turn only; HandleAILogic_v2 draws new ones after
    // each. The level decides how often the bot looks out while turning: every 0.5 s on EASY, 0.2
    // s on HARD.
    Random& rng = engine().random();
    movingTime_AI = rng.Range(2.0f, 4.0f);
    rotateTime_AI = rng.Range(2.0f, 4.0f);
    switch (botLevel) {
        case DIFFICULTY_LEVEL::EASY: shootRayTime_AI = 0.5f; break;
        case DIFFICULTY_LEVEL::MEDIUM: shootRayTime_AI = 0.3f; break;
        case DIFFICULTY_LEVEL::HARD: shootRayTime_AI = 0.2f; break;
    }
}

// A bot that has not driven for kBotStuckSeconds has its clearance scaled by kBotStuckClearance,
// so that it is judged by another distance than a bot that gets about.
float OneButtonTank::BotClearance() const {
    return notDrivenTimer_AI >= kBotStuckSeconds ? minDistanceToMove * kBotStuckClearance : minDistanceToMove;
}

void OneButtonTank::HandleAILogic_v2() {
    float dt = time().deltaTime;
    Random& rng = engine().random();
    // Counts the time since the last drive through turning, firing and stopping alike; a single
    // frame of driving clears it.
    notDrivenTimer_AI = movementState == MovementState::MOVE ? 0 : notDrivenTimer_AI + dt;
    if (movementState == MovementState::MOVE) {
        movingTimer_AI += dt;
        // The drive ends when its time is up or the way ahead is blocked. Clearing the turn timer
        // gives the next turn its full length.
        if (movingTimer_AI >= movingTime_AI || !CanMove()) {
            movingTimer_AI = 0;
            movingTime_AI = rng.Range(botDriveMin, botDriveMax);
            rotateTimer_AI = 0;
            ReleaseButton();
        }
    } else if (movementState == MovementState::ROTATE) {
        shootRayTimer += dt;
        if (shootRayTimer >= shootRayTime_AI) {
            shootRayTimer = 0;
            BotLookOut();
        }
        rotateTimer_AI += dt;
        if (rotateTimer_AI >= rotateTime_AI) {
            rotateTimer_AI = 0;
            rotateTime_AI = rng.Range(0.5f, 3.0f);
            movingTimer_AI = 0;
            // Pressed and not let go: with ammo the bot fires and, still holding, drives off after
            // the delay; without ammo it drives at once. The release comes from the drive branch
            // above.
            PressButton();
        }
    }
}

}  // namespace cp
