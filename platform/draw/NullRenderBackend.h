#pragma once
#include "platform/draw/RenderBackend.h"

namespace cp {

// Draws nothing; counts what it was asked to draw.
class NullRenderBackend : public RenderBackend {
public:
    Vec2 OutputSize() const override { return {1920, 1080}; }
    void BeginFrame(Color) override { ++frames; }
    void DrawTriangles(const Vertex*, int, const int*, int indexCount, TextureId, bool) override {
        triangles += indexCount / 3;
        ++drawCalls;
    }
    TextureId CreateTexture(int, int, const uint8_t*) override { return ++lastTexture; }
    void DestroyTexture(TextureId) override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return false; }

    long frames = 0;
    long triangles = 0;
    long drawCalls = 0;
    TextureId lastTexture = 0;
};

}  // namespace cp
