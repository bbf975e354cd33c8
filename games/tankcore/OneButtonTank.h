#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/tankcore/TankShooter.h"
#include "match/GameMaster.h"
#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/base/Event.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Template.h"
#include "services/DelayExecuter.h"

namespace cp {

class Collider;
class ShapeRenderer;

// The tank both tank games drive with one button: it turns on the spot while
// the button is up, fires on a press, drives forward while the press is held
// and, a moment after the release, turns again. Ammunition, weapons, death
// and the bot belong to each game's tank.
class OneButtonTank : public Component {
public:
    enum class State : int32_t { READY = 0, PLAYING = 1, DIED = 2 };
    enum class MovementState : int32_t { ROTATE = 0, FIRE = 1, MOVE = 2, STOP = 3 };
    using TEAM = GameMaster::TEAM;
    using DIFFICULTY_LEVEL = GameMaster::DIFFICULTY_LEVEL;

    static constexpr float kSpeedLimit = 5;
    // A tank back at its start point can't be hit this long; a ring shows it.
    static constexpr float kRespawnGrace = 1.5f;
    static constexpr float kDriveAngularDrag = 10000;
    static constexpr const char* kTag = "Player";

    // --- seat
    PLAYER player = PLAYER::BLUE;
    TEAM team = TEAM::BLUE;
    bool isBOT = false;
    Handle<Button> shootButton;
    Handle<Label> scoreText;

    // --- parts of the template
    Handle<Rigidbody> rb;
    Handle<Object> bodyTrans;
    Handle<ShapeRenderer> bodySpriteRenderer;  // the hull, under bodyTrans
    Handle<Object> bulletPointTrans;
    Template explosionPrefab;
    std::string explosionKey;  // the explosion's place in the object pool

    // --- motion
    float rotationSpeed = 130;
    float movementSpeed = 1;
    Vec2 rotatePoint;
    State state = State::READY;
    MovementState movementState = MovementState::ROTATE;
    bool isShootButtonPressing = false;
    float delayAfterFire_NextMove_Time = 0.3f;
    float delayAfterFire_NextMove_TIMER = 0;
    float delayStopAfterMove_NextRotate_Time = 0.4f;
    float delayStopAfterMove_NextRotate_TIMER = 0;
    DelayExecuter delayExecuter{this};

    // --- the bot both games share: it turns a while, looks along its barrel now
    // and then, and drives a while; each game says what it looks for.
    DIFFICULTY_LEVEL botLevel = DIFFICULTY_LEVEL::EASY;
    float movingTime_AI = 2, movingTimer_AI = 0;
    float rotateTime_AI = 2, rotateTimer_AI = 0;
    float shootRayTime_AI = 0.5f, shootRayTimer = 0;
    float minDistanceToMove = 1.5f;
    // A bot that has not driven for this long settles for less room ahead, so no pocket holds it.
    static constexpr float kBotStuckSeconds = 4;
    static constexpr float kBotStuckClearance = 0.4f;
    float notDrivenTimer_AI = 0;
    float botDriveMin = 1, botDriveMax = 3;  // seconds of each drive, drawn afresh

    // The seat's part of a new tank: its button (hidden for a bot), score and side.
    void SetUpSeat(Button* button, Label* score, PLAYER p, TEAM t, bool bot, DIFFICULTY_LEVEL level);
    void Play();
    void GrantGrace(float seconds);
    bool Shielded() const { return graceTimer_ > 0; }
    void Rotate();
    void Move();
    void StopMovement();

    PLAYER GetPlayer() const { return player; }
    TEAM GetTeam() const { return team; }
    State GetState() const { return state; }
    bool IsPlaying() const { return state == State::PLAYING; }
    Vec2 Facing() const { return object().Right(); }
    Vec2 MuzzlePosition() const;
    // From the tank's centre through the muzzle.
    Vec2 MuzzleDirection() const;
    TankShooter AsShooter();
    // The tank's own shapes, which its look-out rays must not stop at.
    std::vector<const Collider*> OwnColliders() const;
    // The solid shape the muzzle is pressed into, as a hit right at the muzzle
    // (empty when it is in the open). A ray starting there would pass through
    // it, so the bots' rays look here first.
    RayHit MuzzleContact() const;
    // A playing rival the muzzle is pressed into: a shot there cannot miss.
    OneButtonTank* PointBlankRival() const;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

protected:
    // A press is always remembered; it fires (or, with nothing loaded, drives) only while playing.
    void PressButton();
    void ReleaseButton() { isShootButtonPressing = false; }
    // Shows the button and ties its press and release to this tank until it is destroyed.
    void BindButton(Button* button);
    // The common start of a shot: the tank stands still in FIRE.
    void EnterFire();
    // The hull goes black and the lights go out; tracks and the seat's mark stay.
    void Wreck();
    void Explode(float scale = 1);
    // The wreck goes after `seconds`; the wait dies with the tank, so nothing of it outlives the game.
    void RemoveAfter(float seconds);

    virtual bool HasAmmo() const = 0;
    virtual void Fire() = 0;
    virtual void CalculateBulletLogic() = 0;
    void HandleAILogic_v2();
    // The bot's timings, drawn each time a bot tank starts to play.
    virtual void DrawBotFigures();
    // Whether the way ahead is open enough to drive.
    virtual bool CanMove() const = 0;
    // The room ahead a bot wants before it drives.
    float BotClearance() const;
    // A look along the barrel; a rival (or anything worth it) in sight starts a shot.
    virtual void BotLookOut() = 0;

private:
    void StepMovementState(float dt);
    void UnbindButton();

    void StepGrace(float dt);

    float graceTimer_ = 0;
    Handle<ShapeRenderer> shieldRing_;
    Handle<Button> boundButton_;
    Event<>::Token pressToken_ = 0, releaseToken_ = 0;
};

}  // namespace cp
