#pragma once
#include <cstdint>
#include <string>

#include "platform/base/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"

namespace cp {

// A ball of the pool table, the white one included: rolls on the cloth,
// slows to a stop, and drops into a pocket once its centre is over the hole.
class PoolBall : public Component {
public:
    enum class PlayState : int32_t { PLAY = 0, STOP = 1 };
    enum class MovementState : int32_t { STOPPED = 0, ROLLING = 1 };

    static constexpr float kHoleReach = 0.5f;
    static constexpr float kStoppedSqrSpeed = 0.05f;

    // The ball's object name, once it has dropped.
    Event<const std::string&> OnBallRoledInHole;
    Handle<Rigidbody> rb;
    Handle<Object> shadow;
    float maxVelocity = 25;
    // The cloth's grip: speed and spin it takes away each second (not the
    // body's drag alone, which would let slow balls creep for ever).
    float rollingFriction = 1.1f;
    float spinFriction = 360;
    PlayState state = PlayState::PLAY;
    MovementState movementState = MovementState::STOPPED;
    // Where its sounds go: the game's player.
    Handle<AudioManager> audioManager;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay(const Contact& contact) override;
    void OnCollisionEnter(const Contact& contact) override;

    bool IsStopped() const;
    bool IsBallRolledInHole(const Object& hole) const;
    // Back on the cloth after a drop (the white ball), at its body's pose.
    void BackInPlay();

private:
    void DropInto(const Object& hole);
    void Slow();
};

}  // namespace cp
