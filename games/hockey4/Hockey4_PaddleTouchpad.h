#pragma once
#include <cstdint>

#include "games/common/TargetJointPaddle.h"
#include "match/GameMaster.h"
#include "match/RoundContext.h"
#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/core/Object.h"

namespace cp {

class Label;
class Rigidbody;
class TouchPad;

// One seat's mallet on the hockey table, kept inside its four limits. A
// person drags it with the seat's touch pad; a bot rushes the puck on its own
// half and falls back to defend its goal when the puck is on the other half,
// or when it has just struck it.
class Hockey4_PaddleTouchpad : public TargetJointPaddle {
public:
    enum class State : int32_t { READY = 0, PLAYING = 1 };
    enum class BotMovementState : int32_t { PATROL = 0, ATTACK = 1, DEFENSE = 2, LEAD = 3 };

    static constexpr float kDefenseZone = 1;  // how near home a bot must be before it attacks again
    static constexpr float kLoneDefenderShift = 1;
    // A bot that has held a still puck against something this long backs off for a moment.
    static constexpr float kPinnedSeconds = 0.4f;
    static constexpr float kBackOffSeconds = 1;

    PLAYER playerID = PLAYER::BLUE;
    GameMaster::TEAM team = GameMaster::TEAM::BLUE;
    bool isBOT = false;
    Handle<TouchPad> touchpad;
    float touchpadScale = 5;
    Handle<Label> scoreText;
    Handle<Object> topLimitTrans, bottomLimitTrans, leftLimitTrans, rightLimitTrans;
    // The reach across the whole half, for a seat whose partner's seat is empty.
    Handle<Object> loneTopLimitTrans, loneBottomLimitTrans;
    State state = State::READY;
    bool isJustContactTheBuck = false;
    BotMovementState botMovementState = BotMovementState::PATROL;
    float botAttackSpeed = 10;
    float botDefenseSpeed = 10;
    Handle<Rigidbody> buckRb;

    void SetUp(TouchPad* pad, Label* text, Vec2 start, PLAYER id, Rigidbody* buck, const RoundContext& round);
    void Play() { state = State::PLAYING; }
    void Stop() { state = State::READY; }
    void SetStartPosition(Vec2 position) { startPosition = position; }
    void ResetPosition() { targetPosition = startPosition; }
    void HandleAILogic();
    void HandleManualControl();
    Vec2 GetDefensePosition() const;
    bool IsPaddleInDefenseZone() const;
    void HandleTouchpadPointerUpEvent() { ResetPosition(); }

    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnDestroy() override { Unsubscribe(); }

private:
    // The BLUE team (BLUE, YELLOW) guards the right half, the RED team the left.
    bool OnBlueTeam() const { return playerID == PLAYER::BLUE || playerID == PLAYER::YELLOW; }
    bool PuckOnOtherHalf(float puckX) const;
    void Unsubscribe();

    // Pressing a still puck it cannot get out, in its attack.
    bool Pinning(const Rigidbody& puck) const;

    bool pairComplete_ = true;
    float pinnedTimer_ = 0;
    float backOffTimer_ = 0;
    Handle<TouchPad> subscribed_;
    Event<>::Token releaseToken_ = 0;
};

}  // namespace cp
