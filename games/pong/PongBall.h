#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/base/Handle.h"
#include "platform/core/Template.h"

namespace cp {

class Rigidbody;

// A ball of the pong table: launched from the centre, held to `maxVelocity`,
// and gone when it falls into a goal (costing that side a life).
class PongBall : public Component {
public:
    enum class State : int32_t { READY = 0, PLAYING = 1 };

    static constexpr float kLaunchSpeed = 8;
    static constexpr float kDeadEffectLife = 2;

    State state = State::READY;
    float maxVelocity = 5;
    // Never slower than this while it plays: a ball squeezed to a stop moves on, towards the middle.
    float minVelocity = 1.5f;
    Template deadEffect;
    // A flash left where the ball strikes something.
    Template contactEffect;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;

    void Play();
    void Stop();
    void CreateDeadEffect();

private:
    Handle<Rigidbody> body_;
};

}  // namespace cp
