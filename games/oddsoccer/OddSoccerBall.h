#pragma once
#include <cstdint>

#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "services/DelayExecuter.h"

namespace cp {

class Renderer;
class Rigidbody;

// The odd soccer ball: it hangs still in the middle until the first kick-off,
// is held to `maxVelocity`, drops straight down in a goal, and goes back to
// the middle (out of sight for a moment) whenever play restarts.
class OddSoccerBall : public Component {
public:
    enum class State : int32_t { READY = 0, PLAY = 1 };

    static constexpr float kHiddenAfterReset = 0.5f;
    static constexpr float kSoundGap = 0.1f;
    static constexpr float kSpinOnContact = 200;

    bool justShooted = false;
    float timerShootDelay = 0;
    float timeShootDelay = 0.2f;
    Vec2 lockPos;
    bool isLockXPos = false;
    float maxVelocity = 20;
    State state = State::READY;
    bool isJustPlaySound = false;
    float soundTimer = 0;
    DelayExecuter delayExecuter{this};

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;

    void Play();
    void ResetPosition();
    State GetState() const { return state; }
    Rigidbody* Body() const { return body_.Get(); }
    bool Shown() const;

private:
    void Show(bool on);

    Handle<Rigidbody> body_;
};

}  // namespace cp
