#pragma once
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace cp {

class Object;
class Rigidbody;

// The spinning log with four bombs on its rim. Its speed eases towards each
// pattern's top speed in turn (a smoothstep per physics step), the patterns
// following one another from a random first one; a knife that sticks shakes it.
class Target : public Component {
public:
    struct RotationPattern {
        float maxSpeed;      // degrees per second, counter-clockwise when positive
        float acceleration;  // how quickly it gets there
        float duration;      // seconds
    };

    std::vector<RotationPattern> rotationPatternList;
    float rotateSpeed = 0;
    float targetSpeed = 0;
    float acceleration = 0;
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    bool canRotate = false;
    // Rim points: bottom, top, right, left.
    Handle<Object> bomb_1_pos, bomb_2_pos, bomb_3_pos, bomb_4_pos;
    Template bombTemplate;

    void Awake() override;
    void Start() override { CreateBombs(); }
    void Update() override;
    void FixedUpdate() override;

    void CreateBombs();
    void StartRotate();
    void StopRotate();
    void ResetRotation();
    void StartShake(float time, float amount);
    Rigidbody* Body() const { return body_.Get(); }

private:
    Routine RunPatterns();

    Handle<Rigidbody> body_;
    Vec2 restPosition_;
    RoutineId patterns_ = 0;
};

}  // namespace cp
