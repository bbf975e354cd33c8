#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

class TrailRenderer;

// What the arrows of the archery games share: in flight the arrow points its
// tip (its local -x) along its velocity; on a hit it stops, loses its body and
// its shapes, and rides on whatever it struck as a child of it.
class FlyingArrow : public Component {
public:
    Handle<Rigidbody> rb;
    Handle<TrailRenderer> trail;

    // Has a body and is moving faster than sqrt(minSqrSpeed).
    bool IsFlying(float minSqrSpeed = 0) const;
    bool IsStuck() const { return stuck_; }
    // Turns the tip along the velocity.
    void FaceVelocity(float minSqrSpeed = 0);
    void StickInto(Object& target);
    void StopTrail();

protected:
    void StartTrail();

private:
    bool stuck_ = false;
};

}  // namespace cp
