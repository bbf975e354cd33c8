#pragma once
#include <cstdint>

namespace cp {

// Who is pressing: a finger's id, -1 for the mouse, or a seat's keys or pad.
using PointerId = int64_t;
constexpr PointerId kMousePointer = -1;
constexpr PointerId kKeyboardPointer = -2;
constexpr PointerId kGamepadPointer = -3;

}  // namespace cp
