#pragma once
#include <cstdint>
#include <string>

namespace cp {

// Writes tightly packed 8-bit RGBA rows to a PNG file.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace cp
