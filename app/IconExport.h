#pragma once
#include <string>

namespace cp {

// Draws the program's icon (a dark tile, a seat colour in each corner, the ball
// in the middle) as a square PNG of `size` pixels. False when it cannot be written.
bool ExportIcon(const std::string& path, int size);

}  // namespace cp
