#pragma once
#include "platform/core/Component.h"

namespace cp {

// Puts an effect away once its particles (its children's included) have all
// died: switched off, or handed back to the pool. Without particles it stays.
class AutoDestroyParticle : public Component {
public:
    bool OnlyDeactivate = false;

    void OnEnable() override { StartRoutine(CheckIfAlive()); }

private:
    Routine CheckIfAlive();
};

}  // namespace cp
