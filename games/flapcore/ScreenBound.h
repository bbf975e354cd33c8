#pragma once
#include "platform/base/Vec2.h"

namespace cp {

class Scene;

// The world point under the screen's top-right corner as the main camera sees it
// (half the view's width and height when the camera is at the origin).
Vec2 ScreenBound(const Scene& scene);

}  // namespace cp
