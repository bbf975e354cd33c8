#pragma once
#include "platform/core/EngineSystem.h"

namespace cp {

class Engine;

// The music and sound switches, held for the whole run: the main scene and
// its GameMaster are built anew each time a game with a scene of its own
// goes back to it, and the switches must come back as the player left them.
// Every run starts with both on.
class SoundSwitches : public EngineSystem {
public:
    bool music = true;
    bool sound = true;

    // The run's switches, made on first use.
    static SoundSwitches& Of(Engine& engine);
};

}  // namespace cp
