#pragma once
#include <vector>

#include "platform/input/InputEvent.h"

namespace cp {

// Where input comes from: the window's event queue, or events a test injects.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Moves every event that happened since the last call into `out`.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace cp
