#pragma once
#include <cstdint>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

namespace cp {

struct Vertex {
    Vec2 pos;  // output pixels, top-left origin
    Color color;
    Vec2 uv;
};

using TextureId = uint32_t;  // 0 means untextured

// Triangles after which an OpenGL driver is told to start on what it has: a software rasteriser
// then fills the first part of a frame while the rest is built and binned (10 % sooner frames for a
// tank round on two cores), and a GPU merely gets its commands a little earlier.
constexpr int kHandOnTriangles = 2000;

// Draws coloured, optionally textured triangles to the output.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual Vec2 OutputSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    // `opaque`: every pixel drawn is fully opaque and untextured, so it may overwrite instead of blending.
    virtual void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                               TextureId texture, bool opaque) = 0;
    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual void EndFrame() = 0;
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
};

}  // namespace cp
