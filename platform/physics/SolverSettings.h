#pragma once
#include "platform/core/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

// A game's own solver settings for as long as its object is live: the scene's
// world goes back to the usual ones when it is switched off or destroyed, so no
// later game inherits them.
class SolverSettings final : public Component {
public:
    PhysicsWorld::Solver solver;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cp
