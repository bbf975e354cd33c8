#pragma once
#include <cstdint>

#include "games/ballcore/MotorHinge.h"
#include "match/Player.h"
#include "platform/base/Color.h"
#include "platform/base/Handle.h"
#include "platform/core/Component.h"
#include "services/DelayExecuter.h"

namespace cp {

class ShapeRenderer;

// A flipper on a motorised hinge, held down at rest by its motor and swung up
// by the reverse motor while its colour's "flip" signal holds. Flipped more
// than twice within one half-second window without touching the ball, it
// drops, locks and flashes for four seconds.
class Flipper : public Component {
public:
    enum class TYPE : int32_t { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3 };

    static constexpr float kHoldTorque = 10000;
    static constexpr float kMotorOnAfter = 0.1f;
    static constexpr float kSpamWindow = 0.5f;
    static constexpr int kMostFlipsPerWindow = 2;
    static constexpr float kLockTime = 4;
    static constexpr float kFlashStep = 0.1f;  // black, then white, this long each

    TYPE type = TYPE::TOP_LEFT;
    float motorSpeed = 0;  // the template's hold-down speed; a flip drives the other way
    Color normalColor = Color::White();
    bool isLocked = false;
    bool isJustFlipped = false;
    int flipCount = 0;  // flips in the current window
    float timer = 0;    // into the current window

    // The colour whose signals work this flipper.
    static PLAYER Colour(TYPE type);

    void Flip();
    void ReverseFlip();
    void Lock();
    // Tinted in the colour of the seat that works it, its mark on the pivot.
    void SetUpColor(PLAYER seat);

    HingeJoint* Hinge() const { return hinge_.Hinge(); }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;

private:
    void SetUpTriggers();
    void Flash(float dt);
    bool MayMove() const;
    ShapeRenderer* Body() const;

    MotorHinge hinge_;
    float lockTimer_ = 0;
    DelayExecuter delayExecuter{this};
};

}  // namespace cp
