#pragma once
#include <cstdint>
#include <functional>

#include "platform/base/Handle.h"
#include "platform/draw/Camera.h"

namespace cp {

// The screen side of a round, filled in by the panels that own it: the camera
// a game's overlay is drawn with, the pause control and the way back.
struct RoundUi {
    Handle<Camera> uiCamera;
    std::function<void(int32_t position)> showPauseControl = [](int32_t) {};
    std::function<void()> hidePauseControl = [] {};
    // Ends the match before it began and shows the list it was picked from.
    std::function<void()> leaveToGameList = [] {};
};

}  // namespace cp
