#pragma once
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/draw/DamageTracker.h"
#include "platform/draw/RenderBackend.h"
#include "platform/sdl/GlFunctions.h"
#include "platform/sdl/SubBufferPresenter.h"
#include "platform/sdl/VsyncPacer.h"

namespace cp {

// Draws a window through an OpenGL 3.3 core context of its own: indexed triangles from one
// streamed buffer, colours and textures premultiplied, interpolated without perspective. On
// a software rasteriser that blends and shades a fifth faster than SDL's renderer, which blends
// straight alpha with perspective-correct colours, draws triangles unindexed and blends the
// framebuffer's alpha too. The window must have been made for OpenGL.
//
// A frame is kept until it ends. Where the driver cannot wait for the display (a software
// rasteriser, whose swap is a copy) and can show part of the back buffer, only the tiles whose
// triangles changed since the last frame are drawn again and shown: a round's frame mostly
// redraws a tenth of the window. After a frame that changed nearly everywhere, and where the
// driver cannot show part of the window, frames are drawn whole as they come.
class GlRenderBackend : public RenderBackend {
public:
    // Null when the window gets no OpenGL 3.3 context (the caller draws another way).
    // `partial`: redraw only what changed where the driver allows it.
    static std::unique_ptr<GlRenderBackend> ForWindow(SDL_Window* window, bool vsync = true, bool partial = true);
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

    // A draw call kept for the end of the frame.
    struct Call {
        unsigned texture;  // the driver's name, 0 for none
        bool opaque;
        size_t firstTriangle, triangles;
    };

    GlRenderBackend(SDL_Window* window, SDL_GLContext context, const GlFunctions& gl);
    bool Build();
    unsigned Program(const char* fragmentSource);
    void UseTexture(unsigned texture);
    void UseBlending(bool blend);
    void Prepare(Vec2 size);
    void Track(int base, const int* indices, int indexCount, uint64_t seed);
    void Run(const Call& c, size_t first, size_t count);
    // Draws the kept frame where it changed; once a frame.
    void Draw();
    void DrawPass(const PixelRect& r, int outputHeight);
    void Show();
    void Wait();
    static int Watch(void* self, SDL_Event* e);

    SDL_Window* window_;
    SDL_GLContext context_;
    GlFunctions gl_;
    unsigned solid_ = 0, textured_ = 0;  // programs
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int pixelToClip_[2] = {-1, -1};  // the uniform in each program
    std::unordered_map<TextureId, unsigned> textures_;
    TextureId lastTexture_ = 0;
    unsigned program_ = 0;        // in use
    unsigned boundTexture_ = 0;   // none
    int blending_ = -1;           // unknown
    int queuedTriangles_ = 0;     // since the driver was last told to start
    VsyncPacer pacer_{0};         // waits only when vsync is wanted and the driver cannot do it
    std::unique_ptr<SubBufferPresenter> presenter_;  // null: frames are drawn whole and swapped
    DamageTracker damage_;

    // The frame so far.
    Color clear_;
    std::vector<GpuVertex> vertices_;
    std::vector<int> indices_;                  // into vertices_, three a triangle
    std::vector<DamageTracker::Span> spans_;    // the tiles each triangle reaches
    std::vector<Call> calls_;
    std::vector<unsigned> doomed_;              // textures let go of while the frame used them
    std::vector<PixelRect> drawn_;              // where the frame was drawn; empty until it is
    PixelRect lastDrawable_;                    // the window system's size of the window, last frame
    Vec2 frameSize_;                            // the size this frame is drawn at
    bool frameDrawn_ = false;
    bool streaming_ = true;  // this frame is drawn whole as it comes
    bool wholeNext_ = true;
    bool exposed_ = false;  // the window lost what it showed: show all of the next frame
    std::vector<int> passIndices_;
};

}  // namespace cp
