#pragma once
#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace cp {

class Object;
class Rigidbody;

// A one-button body that falls towards its own side of the screen. Its
// gravity keeps the template's strength and takes a sign (per seat, or per
// flip); its picture is drawn upside down while it falls upwards; pushes are
// given as if it fell downwards and turned to point against its gravity.
class FlapBody : public Component {
public:
    Handle<Rigidbody> body;  // its object's own unless set
    // What is drawn mirrored: its own object unless set. A body that flips in
    // play mirrors a child, so that its colliders keep their shape (and their contacts).
    Handle<Object> art;

    void Awake() override;
    Rigidbody* Body() const { return body.Get(); }
    Object& Art() const;

    // +1 while it falls down, -1 while it falls up.
    float GravitySign() const;
    bool IsGravityDown() const { return GravitySign() > 0; }
    void SetGravitySign(float sign);
    void FlipGravity() { SetGravitySign(-GravitySign()); }
    // The vertical scale takes the gravity's sign: upright while falling down.
    void UpdateScaleY();
    // `v` with its y pointing away from the side it falls towards.
    Vec2 AgainstGravity(Vec2 v) const { return {v.x, v.y * GravitySign()}; }
    // A flap from whatever it was doing: the velocity replaced, then a force for the next step.
    void Flap(Vec2 velocity, Vec2 force = {});
};

}  // namespace cp
