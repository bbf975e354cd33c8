/*
 * Spins the log through its speed patterns, hangs the bombs on it and shakes it. A routine picks
 * the target speed and acceleration, and FixedUpdate eases the real speed towards them, so
 * StartRotate must run before anything turns. Shaking moves only the local position, which returns
 * to the one noted in Awake.
 */
#include "games/knifeshooter/Target.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

void Target::Awake() {
    body_ = GetComponent<Rigidbody>();
    restPosition_ = object().LocalPosition();
}

void Target::CreateBombs() {
    if (!bombTemplate) return;
    const std::pair<Handle<Object>*, float> points[] = {
        {&bomb_1_pos, 180}, {&bomb_2_pos, 0}, {&bomb_3_pos, -90}, {&bomb_4_pos, 90}};
    for (auto [point, turn] : points) {
        Object* rim = point->Get();
        if (!rim) continue;
        // The turn points the bomb's up side outwards: 180 for the bottom point, -90 for the right
        // one.
        Object* bomb = scene().Instantiate(bombTemplate, rim, rim->Position(), object().Rotation() + turn);
        bomb->name = "Bomb";
    }
}

void Target::Update() {
    if (shakeDuration > 0) {
        Random& random = engine().random();
        // The square root spreads the offsets evenly over the disc; without it they would crowd
        // the centre.
        Vec2 offset = Vec2::FromAngle(random.Range(0.0f, 360.0f)) * std::sqrt(random.Value());
        object().SetLocalPosition(restPosition_ + offset * shakeAmount);
        shakeDuration -= time().deltaTime * decreaseFactor;
        return;
    }
    shakeDuration = 0;
    if (object().LocalPosition() != restPosition_) object().SetLocalPosition(restPosition_);
}

void Target::FixedUpdate() {
    if (!canRotate) return;
    // With acceleration 2 and a 0.02 s step, t is 0.04 and s about 0.0047, so a log at rest
    // heading for 90 gains some 0.42 degrees per second.
    float t = std::clamp(acceleration * time().fixedDeltaTime, 0.0f, 1.0f);
    float s = 3 * t * t - 2 * t * t * t;
    rotateSpeed += (targetSpeed - rotateSpeed) * s;
    if (Rigidbody* body = body_.Get()) body->SetAngularVelocity(rotateSpeed);
}

void Target::StartRotate() {
    canRotate = true;
    StopRoutine(patterns_);
    if (!rotationPatternList.empty()) patterns_ = StartRoutine(RunPatterns());
}

Routine Target::RunPatterns() {
    size_t i = size_t(engine().random().Range(0, int(rotationPatternList.size())));
    while (true) {
        co_await NextFixedStep{};
        const RotationPattern& pattern = rotationPatternList[i];
        targetSpeed = pattern.maxSpeed;
        acceleration = pattern.acceleration;
        co_await WaitSeconds{pattern.duration};
        i = (i + 1) % rotationPatternList.size();
    }
}

void Target::StopRotate() {
    canRotate = false;
    StopRoutine(patterns_);
    patterns_ = 0;
    if (Rigidbody* body = body_.Get()) body->SetAngularVelocity(0);
}

void Target::ResetRotation() {
    StopRotate();
    if (Rigidbody* body = body_.Get()) body->SetRotation(0);
}

void Target::StartShake(float time, float amount) {
    shakeDuration = time;
    shakeAmount = amount;
}

}  // namespace cp
