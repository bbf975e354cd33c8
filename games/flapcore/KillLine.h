#pragma once
#include <string>

#include "services/ScreenBorder.h"

namespace cp {

class Object;

// A death area kept just outside one edge of the view, wherever the camera
// goes: what touches it has left the screen. Its inner side lies on the edge.
class KillLine {
public:
    static constexpr float kThickness = 1;

    // A trigger named `name` of `length` along the edge, for a template.
    static Object* Build(Object& parent, const std::string& name, ScreenBorder::Position edge, float length);
};

}  // namespace cp
