#pragma once
#include "app/SoakRunner.h"
#include "platform/core/Component.h"

namespace cp {

// The soak's eye in a scene of its own: notes the line its game ends with,
// and fails the run when no game has ended (and the scene has not been
// left) within the bound.
class SoakSceneWatch : public Component {
public:
    SoakRunner::Run* run = nullptr;
    // Game time; a whole game by its demo takes a few hundred seconds at most.
    float longestVisit = 3000;

    void Update() override;
};

}  // namespace cp
