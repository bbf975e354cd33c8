/*
 * Gives a box upward or downward gravity with even odds as it wakes, if it has a Rigidbody.
 */
#include "games/fungun/BoxFunGun.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

void BoxFunGun::Awake() {
    if (auto* body = GetComponent<Rigidbody>()) body->SetGravityScale(engine().random().Chance(0.5f) ? -1.0f : 1.0f);
}

}  // namespace cp
