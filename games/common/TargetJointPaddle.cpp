#include "games/common/TargetJointPaddle.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TargetJoint.h"

namespace cp {

void TargetJointPaddle::Equip(Object& paddle, const Tuning& tuning) {
    auto* body = paddle.AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetGravityScale(0);
    body->SetFixedRotation(true);
    body->SetMass(tuning.mass);
    body->SetLinearDrag(tuning.linearDrag);
    auto* joint = paddle.AddComponent<TargetJoint>();
    joint->SetFrequency(tuning.frequency);
    joint->SetDampingRatio(tuning.dampingRatio);
    joint->SetMaxForce(tuning.maxForce);
}

void TargetJointPaddle::Start() {
    body_ = GetComponent<Rigidbody>();
    joint_ = GetComponent<TargetJoint>();
    // The object's pose, not the body's: the body catches up with a move by code only at the next step.
    startPosition = object().Position();
}

void TargetJointPaddle::ApplyTarget(Vec2 min, Vec2 max) {
    targetPosition.x = std::clamp(targetPosition.x, min.x, max.x);
    targetPosition.y = std::clamp(targetPosition.y, min.y, max.y);
    if (TargetJoint* joint = joint_.Get()) joint->SetTarget(targetPosition);
}

}  // namespace cp
