#pragma once
#include "platform/core/Component.h"

namespace cp {

// Escape pauses a running game, resumes a paused one, and in the menus goes back home.
class EscapeKey : public Component {
public:
    void Update() override;

private:
    void Act();
    bool wasDown_ = false;
};

}  // namespace cp
