#pragma once
#include <string>

#include "platform/draw/RenderBackend.h"
#include "platform/base/Vec2.h"

namespace cp {

// One line of text rasterised into a texture: white glyphs, alpha = coverage,
// so any colour is a vertex tint. `size` is the texture's size in pixels.
struct TextLine {
    TextureId texture = 0;
    Vec2 size;
};

// Rasterises text at the exact output pixel size, so it is crisp at every
// window size. Lines are cached; a line not drawn for a while is let go.
class FontService {
public:
    virtual ~FontService() = default;
    // `pixelSize` is the em height in output pixels; `outlinePx` grows the
    // glyphs by that many pixels on every side (the texture grows with them).
    virtual TextLine Line(const std::string& utf8, int pixelSize, int outlinePx) = 0;
    // Width of one line and the font's line height, in pixels, without rasterising.
    virtual Vec2 Measure(const std::string& utf8, int pixelSize) = 0;
    // Called once per presented frame; textures unused for a while are freed.
    virtual void EndFrame() = 0;
};

}  // namespace cp
