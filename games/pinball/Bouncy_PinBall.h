#pragma once
#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace cp {

// A bumper: the ball comes off it faster than it came (its surface does that);
// each hit shakes its picture about where it rests and plays a bounce. Only
// the picture shakes, so the ball never meets a bumper that jumped into it.
class Bouncy_PinBall : public Component {
public:
    float shakeDuration = 0.15f;
    float shakeTmer = 0;
    float shakeAmount = 0.2f;
    bool enaShake = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;

    void StartShake();

private:
    Object* Art() const;

    Vec2 restPosition_;
};

}  // namespace cp
