#pragma once
#include "platform/core/Component.h"
#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"

namespace cp {

class Object;
class Rigidbody;
class TargetJoint;

// A paddle that is never placed: a target joint pulls its body towards
// `targetPosition`, kept inside a box, so it pushes what it meets like a
// hand would. Pong and the hockey table both steer theirs this way.
class TargetJointPaddle : public Component {
public:
    // How the body feels under the hand: heavy enough to send a ball away,
    // a spring strong enough to follow a finger without overshooting much.
    struct Tuning {
        float mass = 1;
        float linearDrag = 0;
        float frequency = 5;  // Hz
        float dampingRatio = 1;
        float maxForce = 1000;
    };
    // Gives a paddle object its body (no gravity, no turning) and its joint.
    static void Equip(Object& paddle, const Tuning& tuning);

    Vec2 startPosition;   // home
    Vec2 targetPosition;  // where the joint pulls

    Rigidbody* Body() const { return body_.Get(); }
    TargetJoint* Joint() const { return joint_.Get(); }

    // Takes the body and the joint, and home is where the paddle first stands.
    void Start() override;

protected:
    // Clamps the target into [min, max] on each axis and hands it to the joint.
    void ApplyTarget(Vec2 min, Vec2 max);

private:
    Handle<Rigidbody> body_;
    Handle<TargetJoint> joint_;
};

}  // namespace cp
