#pragma once
#include "platform/core/Component.h"

namespace cp {

// Escape does what a control on screen would: pauses a running game, resumes a
// paused one, presses a menu's Back. Between games, while the curtain is
// closed or a scene loads, there is no such control and it does nothing.
class EscapeKey : public Component {
public:
    void Start() override;

private:
    void Act();
    bool Busy() const;
};

}  // namespace cp
