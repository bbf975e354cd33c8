/*
 * Turns a press, pull and release into a shot, with the arrow, turn ring and camera following
 * along. Update runs ManualControl only while the ball is in play, and that tracks one press from
 * touch to release. The flag canShoot gates the shot: ActiveShootFuntion opens it when the game is
 * in play, and Shoot closes it again. The ring and the camera are each driven by tweens, so old
 * tweens are killed before new values are set.
 */
#include "games/pool/WhtieBallController.h"

#include <algorithm>
#include <cmath>

#include "games/pool/PoolGameMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/input/InputRouter.h"
#include "platform/tween/TweenManager.h"

namespace cp {

namespace {
constexpr float kMinPullBar = 0.2f;
constexpr float kRingSize = 2, kRingTime = 0.3f, kZoomBackTime = 0.3f;
constexpr float kHardShot = 5;
}  // namespace

void WhtieBallController::Awake() {
    // Only empty handles are filled, so references and a pointer source set beforehand are kept.
    if (!rb) rb = GetComponent<Rigidbody>();
    if (!poolBall) poolBall = GetComponent<PoolBall>();
    if (!cam) cam = scene().MainCamera();
    startScale = object().LocalScale();
    startPos = object().Position();
    lastPosBeforeShoot = startPos;  // knocked in before its first shot, it comes back here
    if (!pointer) pointer = [this] { return engine().inputRouter().pointer(); };
}

PrimaryPointer WhtieBallController::CurrentPointer() const { return pointer ? pointer() : PrimaryPointer{}; }

void WhtieBallController::Update() {
    PoolBall* ball = poolBall.Get();
    if (ball && ball->state == PoolBall::PlayState::PLAY) ManualControl();
}

void WhtieBallController::ManualControl() {
    pointer_ = CurrentPointer();
    Vec2 ball = object().Position();
    if (pointer_.held) {
        if (!wasTouched) {
            wasTouched = true;
            firstTouchPos = pointer_.world;
            // Decided once, on the first held frame. A press that starts elsewhere and slides onto
            // the ball never aims; it has to be released first.
            isJustTouchOnWhiteBall = std::abs(pointer_.world.x - ball.x) <= kTouchReach &&
                                     std::abs(pointer_.world.y - ball.y) <= kTouchReach;
        } else if (isJustTouchOnWhiteBall) {
            ShowForceDirectionSprite(pointer_.world);
            ControlCameraSize();
        }
        return;
    }
    // Runs before ReleasePointer, which clears the flags tested here. The pull is measured to the
    // pointer as read in this frame.
    if (wasTouched && isJustTouchOnWhiteBall && canShoot) Shoot();
    ReleasePointer();
}

void WhtieBallController::ReleasePointer() {
    wasTouched = false;
    isJustTouchOnWhiteBall = false;
    firstTouchPos = {};
    HideForceDirectionSprite();
}

void WhtieBallController::ShowForceDirectionSprite(Vec2 p) {
    if (!canShoot) return;
    Object* arrow = forceDirectionSprite.Get();
    if (!arrow) return;
    Vec2 ball = object().Position();
    arrow->SetActive(true);
    arrow->SetPosition(ball);
    // The signed angle from the world's up to the pull, plus a quarter: the pull's own direction.
    arrow->SetRotation(Vec2::Angle(p - ball));
    // The bar is twice as long as the pull. Below 0.2, a pull of 0.1, it keeps its last length.
    float length = Vec2::Distance(p, ball) * backScaleFactor;
    if (Object* bar = backDirectionSprite.Get(); bar && length > kMinPullBar)
        bar->SetLocalScale({bar->LocalScale().x, length});
    HideActiveCircleSprite();
}

void WhtieBallController::HideForceDirectionSprite() {
    if (Object* arrow = forceDirectionSprite.Get()) arrow->SetActive(false);
}

void WhtieBallController::ControlCameraSize() {
    Camera* c = cam.Get();
    if (!canShoot || !c) return;
    // Stops a ZoomBack still running, which would overwrite the size set here.
    scene().tweens().KillAll(&c->object());
    float pull = Vec2::Distance(pointer_.world, object().Position());
    // A pull of 5 gives 5 + 5 * 0.2 = 6; from a pull of 15 the view stays at 8.
    c->orthographicSize = std::clamp(minOrthoSzie + pull * zoomScale, minOrthoSzie, maxOrthoSize);
}

void WhtieBallController::Shoot() {
    if (!canShoot) return;
    // Saved before the ball moves, for RecoverPositionBeforeDrop.
    lastPosBeforeShoot = object().Position();
    Vec2 v = object().Position() - pointer_.world;
    // The impulse grows with the pull: with a forceScale of 1 and the ball's mass of 0.2, a pull
    // of 2 gives a speed of 10.
    if (Rigidbody* body = rb.Get()) body->AddImpulse(v * forceScale);
    // Handlers run while canShoot is still true, and it is cleared afterwards whatever they set it
    // to.
    OnShootWhiteBall();
    if (PoolGameMaster* game = gameMaster.Get()) {
        Random& rnd = engine().random();
        AudioManager& audio = *game->audioManager;
        if (v.Length() > kHardShot) {
            audio.PlaySound("shoot", 1, 0.9f);
        } else {
            float volume = rnd.Range(0.3f, 0.6f);
            audio.PlaySound("shoot", rnd.Range(0.6f, 0.8f), volume);
        }
    }
    canShoot = false;
    HideActiveCircleSprite();
    ZoomBack();
}

void WhtieBallController::ZoomBack() {
    Camera* c = cam.Get();
    if (!c) return;
    // The tween may outlive the camera, so it holds a handle and checks it at each step.
    Handle<Camera> target(c);
    scene().tweens().KillAll(&c->object());
    scene().tweens().Float(&c->object(), c->orthographicSize, minOrthoSzie, kZoomBackTime, [target](float size) {
        if (Camera* camera = target.Get()) camera->orthographicSize = size;
    });
}

// Leaves canShoot as it was, so the same turn can still be played with a new press.
void WhtieBallController::CancelAim() {
    ReleasePointer();
    ZoomBack();
}

void WhtieBallController::ActiveShootFuntion() {
    PoolGameMaster* game = gameMaster.Get();
    if (!game || game->gameState != PoolGameMaster::GameState::PLAYING) return;
    canShoot = true;
    ShowActiveCircleSprite();
}

void WhtieBallController::DeactiveShootFuntion() {
    canShoot = false;
    HideActiveCircleSprite();
}

void WhtieBallController::ShowActiveCircleSprite() {
    Object* ring = activeCircleSprite.Get();
    if (!ring) return;
    PoolGameMaster* game = gameMaster.Get();
    bool red = game && game->currentTurn == PoolGameMaster::Turn::RED;
    if (auto* art = ring->GetComponent<ShapeRenderer>()) art->color = red ? redColor : blueColor;
    ring->SetActive(true);
    // A shrink still running would pull the ring back to zero, and its handle would make the next
    // hide return early.
    ringShrink_.Kill();
    scene().tweens().KillAll(ring);
    ring->SetLocalScale(0.0f);
    scene().tweens().Scale(ring, kRingSize, kRingTime).SetEase(Ease::OUT_BACK);
}

void WhtieBallController::HideActiveCircleSprite() {
    Object* ring = activeCircleSprite.Get();
    // Called on every frame of a pull; without the last test the shrink would start over each
    // time.
    if (!ring || ring->LocalScale().x <= 0 || ringShrink_.IsActive()) return;
    scene().tweens().KillAll(ring);
    ringShrink_ = scene().tweens().Scale(ring, 0.0f, kRingTime);
}

void WhtieBallController::RecoverPositionBeforeDrop() { ResetToPosition(lastPosBeforeShoot); }

void WhtieBallController::Reset() {
    ResetToPosition(startPos);
}

void WhtieBallController::ResetToPosition(Vec2 position) {
    PoolBall* ball = poolBall.Get();
    if (ball) ball->BackInPlay();
    object().SetLocalScale(startScale);
    // With a body, the move goes through it so that physics and object agree on the position.
    if (Rigidbody* body = rb.Get())
        body->SetPosition(position);
    else
        object().SetPosition(position);
}

void WhtieBallController::OnCollisionEnter(const Contact& contact) {
    PoolBall* ball = poolBall.Get();
    // Contacts count only while the ball rolls, and cushions drop out by name below.
    if (!contact.other || !ball || ball->movementState != PoolBall::MovementState::ROLLING) return;
    const std::string& name = contact.other->name;
    if (name == "red" || name == "blue" || name == "black") OnContactOtherBall(name);
}

}  // namespace cp
