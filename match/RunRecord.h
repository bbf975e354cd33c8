#pragma once
#include "platform/core/EngineSystem.h"

namespace cp {

class Engine;

// What the driver keeps for the whole run: the main scene and its GameMaster
// are built anew whenever a game with a scene of its own goes back to it, and
// a program start must still be counted once.
class RunRecord : public EngineSystem {
public:
    bool openingCounted = false;

    // The run's record, made on first use.
    static RunRecord& Of(Engine& engine);
};

}  // namespace cp
