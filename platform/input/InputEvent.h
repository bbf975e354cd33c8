#pragma once
#include <cstdint>
#include <string>

#include "platform/base/Vec2.h"

namespace cp {

// One input happening, as the window (or a test) reports it.
struct InputEvent {
    enum class Type {
        FINGER_DOWN,   // finger (or mouse, as finger -1) touches; pos in window space 0..1, top-left origin
        FINGER_MOVE,
        FINGER_UP,
        KEY_DOWN,      // key by name, e.g. "Left Shift", "W", "Up"
        KEY_UP,
        PAD_ADDED,     // pad: the gamepad's id
        PAD_REMOVED,
        PAD_BUTTON_DOWN,  // button: "A", "B", "Start", ...
        PAD_BUTTON_UP,
        PAD_AXIS,      // axis: "LeftX" or "LeftY", value -1..1 (y up)
        FOCUS_LOST,    // every finger and key counts as released
        QUIT,
    };

    Type type;
    int64_t finger = 0;
    Vec2 pos;
    std::string key;
    int pad = 0;
    std::string button;
    std::string axis;
    float value = 0;
};

}  // namespace cp
