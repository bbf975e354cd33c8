#pragma once
#include <cstdint>

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/base/Handle.h"

namespace cp {

class Rigidbody;
class ShapeRenderer;

// The puck ("Buck"): held to `maxSpeed`, flashes and clacks when struck
// (one clack per `time` at most), and scores when it slides into a goal.
class Hockey4_Buck : public Component {
public:
    enum class State : int32_t { STOP = 0, PLAY = 1 };

    static constexpr float kLitTime = 0.1f;
    // A puck left lying this long drifts off again, as on a real air table.
    static constexpr float kRestSpeed = 0.3f;
    static constexpr float kNudgeAfter = 2.5f;
    static constexpr float kNudgeSpeed = 1.6f;

    State state = State::STOP;
    Color brightColor = Color::White();
    Color originalColor;
    bool isLightingUp = false;
    float lightUpTimer = 0;
    bool isJustSfx = false;
    float timer = 0;
    float time = 0.1f;
    float maxSpeed = 10;

    void Awake() override;
    void Update() override;
    // Held before each step, and after the frame's last one, so nothing ever sees it faster.
    void FixedUpdate() override;
    void LateUpdate() override { LimitSpeed(); }
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;

    void Play() { state = State::PLAY; }
    void Stop() { state = State::STOP; }
    // At the centre of the table, still.
    void ResetPosition();
    State GetState() const { return state; }

private:
    void LimitSpeed();
    void NudgeWhenResting(float dt);

    float restTimer_ = 0;
    Handle<Rigidbody> body_;
    Handle<ShapeRenderer> sprite_;
};

}  // namespace cp
