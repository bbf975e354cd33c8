/*
 * Keeps the textures and the SDL renderer behind the engine's drawing calls, for a window or for a
 * surface in memory. A frame starts with a clear, gathers triangles converted to SDL's vertex
 * format, and is presented at the end; pixels are read back before that. Callers know textures by
 * number, and the table from numbers to SDL textures is shared by creating, drawing and
 * destroying.
 */
#include "platform/sdl/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/sdl/PngWriter.h"

namespace cp {

namespace {

using GlFlush = void (*)();

GlFlush GlFlushOf(SDL_Renderer* r) {
    SDL_RendererInfo info;
    // A prefix test, so that SDL's "opengl", "opengles" and "opengles2" renderers all match. With
    // any other renderer the result is null and DrawTriangles skips the early flush.
    if (SDL_GetRendererInfo(r, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return nullptr;
    return reinterpret_cast<GlFlush>(SDL_GL_GetProcAddress("glFlush"));
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) {
        Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error(std::string("SDL_CreateRenderer failed: ") + SDL_GetError());
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(r, nullptr));
    // Set for windows only; an offscreen backend keeps null, having no GL driver to flush.
    backend->glFlush_ = GlFlushOf(r);
    return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        Log::Error(std::string("Offscreen renderer failed: ") + SDL_GetError());
        // On failure the surface still belongs to this function; on success it passes to the
        // backend, whose destructor frees it.
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(r, s));
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    // This mode governs untextured geometry; each texture carries a blend mode of its own, set in
    // CreateTexture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order. The surface is null for a window, which SDL accepts.
    for (auto& [id, tex] : textures_) SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Vec2 SdlRenderBackend::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void SdlRenderBackend::BeginFrame(Color clear) {
    SDL_SetRenderDrawColor(renderer_, Color::Byte(clear.r), Color::Byte(clear.g), Color::Byte(clear.b), 255);
    SDL_RenderClear(renderer_);
    queuedTriangles_ = 0;
}

void SdlRenderBackend::DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                     TextureId texture, bool opaque) {
    // Kept between calls, so its memory is reused once it has grown to the largest batch.
    scratch_.resize(size_t(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        scratch_[size_t(i)] = {{v.pos.x, v.pos.y},
                               {Color::Byte(v.color.r), Color::Byte(v.color.g), Color::Byte(v.color.b), Color::Byte(v.color.a)},
                               {v.uv.x, v.uv.y}};
    }
    SDL_Texture* tex = nullptr;
    if (texture) {
        auto it = textures_.find(texture);
        // Id 0 means untextured, while an id no longer in the table draws nothing rather than a
        // plain shape.
        if (it == textures_.end()) return;
        tex = it->second;
    }
    // A software rasteriser writes opaque pixels a third faster than it blends them, for the same picture.
    bool overwrite = opaque && !tex;
    if (overwrite) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, tex, scratch_.data(), vertexCount, indices, indexCount);
    // Blending is the resting state that later calls count on, so it is put back at once.
    if (overwrite) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    queuedTriangles_ += indexCount / 3;
    if (glFlush_ && queuedTriangles_ >= kHandOnTriangles) {
        // SDL batches commands itself, so its batch goes to the driver first; glFlush alone would
        // not start the triangles still waiting in SDL.
        SDL_RenderFlush(renderer_);
        glFlush_();
        queuedTriangles_ = 0;
    }
}

TextureId SdlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!tex) {
        Log::Error(std::string("SDL_CreateTexture failed: ") + SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(tex, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    // Counting up before use makes 1 the first id, which leaves 0 for failure and for no texture.
    // Ids are not handed out again after a destroy, so a stale one cannot reach a newer texture.
    textures_[++lastTexture_] = tex;
    return lastTexture_;
}

void SdlRenderBackend::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    // Covers id 0 too, so the result of a failed CreateTexture can be passed here.
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

void SdlRenderBackend::EndFrame() { SDL_RenderPresent(renderer_); }

bool SdlRenderBackend::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    rgba.resize(size_t(width) * size_t(height) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        Log::Error(std::string("SDL_RenderReadPixels failed: ") + SDL_GetError());
        return false;
    }
    // Alpha is every fourth byte, from index 3; what blending left there would make the picture
    // see-through.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

bool SdlRenderBackend::SaveScreenshot(const std::string& pngPath) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) return false;
    return WritePng(pngPath, w, h, rgba.data());
}

}  // namespace cp
