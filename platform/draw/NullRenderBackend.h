#pragma once
#include <cmath>

#include "platform/draw/RenderBackend.h"

namespace cp {

// Draws nothing; counts what it was asked to draw.
class NullRenderBackend : public RenderBackend {
public:
    Vec2 OutputSize() const override { return {1920, 1080}; }
    void BeginFrame(Color) override { ++frames; }
    void DrawTriangles(const Vertex* vertices, int, const int* indices, int indexCount, TextureId texture,
                       bool opaque) override {
        triangles += indexCount / 3;
        ++drawCalls;
        if (!measureFill) return;
        double area = 0;
        for (int i = 0; i + 2 < indexCount; i += 3) {
            Vec2 a = vertices[indices[i]].pos, b = vertices[indices[i + 1]].pos, c = vertices[indices[i + 2]].pos;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        pixels += area;
        if (texture) texturedPixels += area;
        if (!opaque) blendedPixels += area;
    }
    TextureId CreateTexture(int, int, const uint8_t*) override { return ++lastTexture; }
    void DestroyTexture(TextureId) override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return false; }

    long frames = 0;
    long triangles = 0;
    long drawCalls = 0;
    // Area covered, in output pixels (what a software rasteriser pays for), when asked: it costs time.
    bool measureFill = false;
    double pixels = 0, texturedPixels = 0, blendedPixels = 0;
    TextureId lastTexture = 0;
};

}  // namespace cp
