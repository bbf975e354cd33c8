#pragma once
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/draw/RenderBackend.h"

namespace cp {

// Draws through an SDL_Renderer with SDL_RenderGeometry. Colours and
// textures are straight (not premultiplied) alpha, blended as such; textures
// are filtered linearly, so their clear texels should carry their neighbours'
// colour (text is white throughout) or edges darken. Owns the renderer.
class SdlRenderBackend : public RenderBackend {
public:
    // For a window: hardware accelerated when possible, with vsync.
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, bool vsync = true);
    // Software rendering into memory: screenshots and tests with no display.
    static std::unique_ptr<SdlRenderBackend> Offscreen(int width, int height);
    ~SdlRenderBackend() override;

    Vec2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       TextureId texture, bool opaque) override;
    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    void EndFrame() override;
    // Writes what has been drawn since BeginFrame; call it before EndFrame.
    bool SaveScreenshot(const std::string& pngPath) override;

    // The frame drawn so far as opaque RGBA rows.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // the offscreen target, if any
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId lastTexture_ = 0;
    std::vector<SDL_Vertex> scratch_;
    void (*glFlush_)() = nullptr;  // the OpenGL driver's, when the renderer draws through one
    int queuedTriangles_ = 0;      // since the driver was last told to start
};

}  // namespace cp
