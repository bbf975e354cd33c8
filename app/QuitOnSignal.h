#pragma once
#include "platform/core/Component.h"

namespace cp {

// SIGINT, SIGTERM and SIGHUP end the run the way closing the window does: the
// frame under way finishes, the program quits with 128 + the signal's number,
// and tearing the scene down saves the statistics and the trophies. Every scene
// carries one.
class QuitOnSignal : public Component {
public:
    // Before any window opens, so the window layer leaves these signals to us.
    static void Install();
    // The signal that asked to quit, or 0.
    static int Received();

    void Update() override;
};

}  // namespace cp
