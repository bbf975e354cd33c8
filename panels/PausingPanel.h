#pragma once
#include "platform/overlay/Button.h"
#include "platform/core/Component.h"

namespace cp {

// Shown over a frozen game: go on, start the match again, or leave it.
class PausingPanel : public Component {
public:
    Handle<Button> resumeButton, replayButton, homeButton;

    void Start() override;
    void Resume();
    void Replay();
    void Home();
};

}  // namespace cp
