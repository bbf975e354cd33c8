#pragma once
#include <cstdint>

#include "games/common/ButtonHook.h"
#include "match/GameMaster.h"
#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace cp {

class Button;
class Label;
class Object;
class PlatformCatJump;
class Rigidbody;

// One seat's cat. Standing, it sweeps an arrow from side to side; the seat's
// button (or the bot, once the arrow points at a platform) makes it jump that
// way. It scores when it lands on a platform higher than any it scored on,
// rides the platform it stands on, and dies at the bottom of the view.
class Cat : public Component {
public:
    enum class MovementState : int32_t { IDLE = 0, JUMPIMG = 1 };
    enum class State : int32_t { READY = 0, PLAYING = 1, DIED = 2 };
    using TEAM = GameMaster::TEAM;

    static constexpr float kArrowFollow = 10;  // of the remaining angle, per second of physics step
    static constexpr float kSweepLimit = 80;
    static constexpr float kRayStart = 1.5f;
    static constexpr float kRayLength = 30;
    static constexpr float kArrowTween = 0.2f;
    // Above this upward speed a cat passes through platforms from below.
    static constexpr float kRisingSpeed = 0.05f;

    // Layers: what the cats stand on, and a cat standing or falling, and rising.
    static constexpr int kGroundLayer = 12;
    static constexpr int kCatLayer = 13;
    static constexpr int kRisingCatLayer = 14;

    bool isBOT = false;
    PLAYER playerID = PLAYER::BLUE;
    TEAM team = TEAM::BLUE;
    ButtonHook controlButton;
    Handle<Label> scoreText;

    Handle<Object> jumpDirectionTrans;
    float jumpAngle = 0;
    float jumpDirRotateSpeed = 50;
    bool isClockWiseRotate = false;
    bool isJumpDirectionShown = false;
    float jumpForce = 220;

    Handle<Object> m_GroundCheck_1, m_GroundCheck_2;
    float k_GroundedRadius = 0.2f;
    bool isGrounded = false;

    Handle<Object> parentTrans;
    MovementState movementState = MovementState::IDLE;
    State state = State::READY;
    float shootRayTime = 0.1f;
    float shootRayTimer = 0;
    float lastScoreYPOS = 0;

    void SetUp(Button* button, Label* points, PLAYER player, TEAM seatTeam, bool bot);
    void Play();
    void Stop();
    // The seat's button: along the arrow.
    void Jump();
    void Jump(Vec2 direction);
    void Die();
    bool GroundCheck();
    void ShowJumpDirection();
    void HideJumpDirection();
    PlatformCatJump* DetectPlatformByShootRay();
    // Where a bot jumps for a platform it sees: above it by a reach drawn for its level.
    Vec2 BotJumpDirection(const PlatformCatJump& platform) const;
    PLAYER GetPlayer() const { return playerID; }
    TEAM GetTeam() const { return team; }
    State GetState() const { return state; }
    Vec2 ArrowDirection() const;
    Rigidbody* Body() const;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionStay(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;

private:
    void BotStep(float dt);
    void SweepArrow(float dt);
    // Standing still on something: truncated vertical speed 0 while grounded.
    bool AtRest();
    void RideOn(Object& support);
};

}  // namespace cp
