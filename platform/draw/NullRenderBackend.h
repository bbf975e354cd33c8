#pragma once
#include <algorithm>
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
            CountBlocks(a, b, c);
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
    // 4x4 pixel blocks of the output each triangle covers, and those it only touches, summed: what
    // a tile rasteriser shades, block by block. Slivers along edges cost far more than their area.
    double coveredBlocks = 0, partialBlocks = 0;
    TextureId lastTexture = 0;

private:
    static constexpr float kBlock = 4;

    // The blocks of the output the triangle covers and those it overlaps without covering
    // (separating axes: the box's and the edges' normals).
    void CountBlocks(Vec2 a, Vec2 b, Vec2 c) {
        Vec2 out = OutputSize();
        float x0 = std::max(0.0f, std::min({a.x, b.x, c.x})), x1 = std::min(out.x, std::max({a.x, b.x, c.x}));
        float y0 = std::max(0.0f, std::min({a.y, b.y, c.y})), y1 = std::min(out.y, std::max({a.y, b.y, c.y}));
        if (x0 >= x1 || y0 >= y1) return;
        float orient = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (orient == 0) return;
        const Vec2 p[3] = {a, b, c};
        for (float by = std::floor(y0 / kBlock) * kBlock; by < y1; by += kBlock)
            for (float bx = std::floor(x0 / kBlock) * kBlock; bx < x1; bx += kBlock) {
                bool outside = false, covered = true;
                for (int e = 0; e < 3 && !outside; ++e) {
                    Vec2 u = p[e], v = p[(e + 1) % 3];
                    // The block corners furthest inside and furthest outside this edge.
                    float nx = -(v.y - u.y) * orient, ny = (v.x - u.x) * orient;
                    float ix = nx > 0 ? bx + kBlock : bx, iy = ny > 0 ? by + kBlock : by;
                    float ox = nx > 0 ? bx : bx + kBlock, oy = ny > 0 ? by : by + kBlock;
                    outside = nx * (ix - u.x) + ny * (iy - u.y) <= 0;
                    covered = covered && nx * (ox - u.x) + ny * (oy - u.y) >= 0;
                }
                if (outside) continue;
                (covered ? coveredBlocks : partialBlocks) += 1;
            }
    }
};

}  // namespace cp
