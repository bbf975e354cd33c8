#pragma once
#include "platform/core/Engine.h"

namespace cp {

// The engine with every subsystem wired: headless backends (a window swaps in
// real ones), the seats' controls and the input router, the stored data, and
// a physics world and tweens in every scene.
class StandardEngine final : public Engine {
public:
    StandardEngine();
};

}  // namespace cp
