#pragma once
#include <cstdint>

#include "platform/base/Handle.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

class BoxCollider;
class KnifeShootPlayer;
class Rigidbody;
class ShapeRenderer;

// A throwing knife. Loaded, it waits at its shooter; thrown, it flies
// straight ahead and either sticks in the log (scoring, turning with it and
// becoming a blocker for later knives), blows up a bomb (putting its shooter
// out), or bounces off anything else and is gone.
class Knife : public Component {
public:
    enum class State : int32_t { READY = 0, SHOOTED = 1, LOGGED = 2, TRASHED = 3 };

    static constexpr float kEmbed = 0.28f;       // how deep a stuck knife goes into the log
    static constexpr float kGoneAfter = 4;       // a knife thrown away is removed this much later
    static constexpr float kThrownSpin = 2000;   // degrees per second
    static constexpr float kEffectLife = 0.3f;

    Handle<KnifeShootPlayer> parentPlayer;
    Handle<ShapeRenderer> blade, hilt;
    Handle<Object> blocker;
    float throwForce = 10;
    float mass = 1;  // given to its body, so the throw's speed is known before it leaves
    State state = State::READY;

    void Awake() override;
    void Start() override { ChangeColor(); }
    void OnCollisionEnter(const Contact& contact) override;

    void SetUpKnife(KnifeShootPlayer* shooter);
    void Shoot();
    void ThrowAway();
    // The hilt in its shooter's colour.
    void ChangeColor();
    bool InFlight() const { return state == State::SHOOTED; }
    // How fast a throw sends it off.
    float ThrowSpeed() const { return throwForce / mass; }

private:
    void StickInto(Object& log, Vec2 contactPoint);
    void HitBomb(Object& bomb, Vec2 contactPoint);
    void Bounce(Vec2 contactPoint);

    Handle<Rigidbody> body_;
    Handle<BoxCollider> box_;
};

}  // namespace cp
