#include "app/IconExport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/SeatStyle.h"
#include "platform/sdl/PngWriter.h"

namespace cp {

namespace {

// Signed distance from p to a rounded square of half-side h and corner radius r, centred at 0.
float RoundedSquare(float x, float y, float h, float r) {
    float qx = std::abs(x) - (h - r), qy = std::abs(y) - (h - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// The colour of the icon at a point of the unit square (-1..1, y up).
Color IconAt(float x, float y) {
    if (RoundedSquare(x, y, 1, 0.28f) > 0) return Color::Clear();
    // Each seat's quarter disc in its corner, as the seats sit around the table.
    const struct {
        int seat;
        float cx, cy;
    } corners[] = {{0, -1, -1}, {1, 1, 1}, {2, 1, -1}, {3, -1, 1}};
    for (auto c : corners)
        if (std::hypot(x - c.cx, y - c.cy) < 0.78f) return SeatStyle::Of(c.seat).color;
    if (std::hypot(x, y) < 0.3f) return Color::Hex(0xF5F3EE);
    return Color::Hex(0x1E2240);
}

}  // namespace

bool ExportIcon(const std::string& path, int size) {
    constexpr int kSamples = 4;  // per axis, for smooth edges
    std::vector<uint8_t> rgba(size_t(size) * size_t(size) * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    float x = ((px + (sx + 0.5f) / kSamples) / size) * 2 - 1;
                    float y = 1 - ((py + (sy + 0.5f) / kSamples) / size) * 2;
                    Color c = IconAt(x, y);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            uint8_t* out = &rgba[(size_t(py) * size_t(size) + size_t(px)) * 4];
            float n = kSamples * kSamples;
            auto byte = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
            out[0] = byte(a > 0 ? r / a : 0), out[1] = byte(a > 0 ? g / a : 0), out[2] = byte(a > 0 ? b / a : 0);
            out[3] = byte(a / n);
        }
    return WritePng(path, size, size, rgba.data());
}

}  // namespace cp
