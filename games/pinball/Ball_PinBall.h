#pragma once
#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace cp {

class Rigidbody;

// The pinball. Each physics step it is held to `maxSpeed` and pulled towards
// the end of the half it is in; a ball that lies still too long (cradled on a
// raised flipper, say) is given a push back towards the middle. It scores when
// it rolls into a goal; one squeezed off the table is served again.
class Ball_PinBall : public Component {
public:
    static constexpr float kRestSpeed = 0.4f;
    static constexpr float kNudgeAfter = 3;
    static constexpr float kNudgeSpeed = 7;

    float maxSpeed = 35;
    Vec2 tableHalfSize{8, 5};  // beyond it the ball is off the table

    Rigidbody* Body() const { return body_.Get(); }

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;

private:
    void NudgeWhenResting(float dt);

    Handle<Rigidbody> body_;
    float restTimer_ = 0;
};

}  // namespace cp
