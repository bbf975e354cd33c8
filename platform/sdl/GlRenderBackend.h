#pragma once
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/draw/RenderBackend.h"
#include "platform/sdl/GlFunctions.h"
#include "platform/sdl/VsyncPacer.h"

namespace cp {

// Draws a window through an OpenGL 3.3 core context of its own: indexed triangles from one
// streamed buffer, colours and textures premultiplied, interpolated without perspective. On
// a software rasteriser that blends and shades a fifth faster than SDL's renderer, which blends
// straight alpha with perspective-correct colours, draws triangles unindexed and blends the
// framebuffer's alpha too. The window must have been made for OpenGL.
class GlRenderBackend : public RenderBackend {
public:
    // Null when the window gets no OpenGL 3.3 context (the caller draws another way).
    static std::unique_ptr<GlRenderBackend> ForWindow(SDL_Window* window, bool vsync = true);
    ~GlRenderBackend() override;

    Vec2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       TextureId texture, bool opaque) override;
    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    void EndFrame() override;
    // Writes what has been drawn since BeginFrame; call it before EndFrame.
    bool SaveScreenshot(const std::string& pngPath) override;

private:
    struct GpuVertex {
        float x, y;
        uint8_t r, g, b, a;  // premultiplied
        float u, v;
    };

    GlRenderBackend(SDL_Window* window, SDL_GLContext context, const GlFunctions& gl);
    bool Build();
    unsigned Program(const char* fragmentSource);
    void UseTexture(TextureId texture);
    void UseBlending(bool blend);

    SDL_Window* window_;
    SDL_GLContext context_;
    GlFunctions gl_;
    unsigned solid_ = 0, textured_ = 0;  // programs
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int pixelToClip_[2] = {-1, -1};  // the uniform in each program
    std::unordered_map<TextureId, unsigned> textures_;
    TextureId lastTexture_ = 0;
    unsigned program_ = 0;      // in use
    TextureId boundTexture_ = 0;  // none
    int blending_ = -1;           // unknown
    std::vector<GpuVertex> scratch_;
    int queuedTriangles_ = 0;  // since the driver was last told to start
    VsyncPacer pacer_{0};       // waits only when vsync is wanted and the driver cannot do it
};

}  // namespace cp
