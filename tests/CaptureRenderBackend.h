/*
 * Stands in for a real renderer and records what would have been drawn. Each draw call is kept as
 * its own copy of vertices and indices, and each texture as a copy of its pixels, so tests can
 * inspect both after the caller's buffers are gone. Nothing clears the calls between frames; they
 * pile up until a test empties the list.
 */
#pragma once
#include <algorithm>
#include <map>
#include <vector>

#include "platform/draw/RenderBackend.h"

// Keeps every draw call, so tests can look at the triangles themselves.
class CaptureRenderBackend : public cp::RenderBackend {
public:
    struct Call {
        std::vector<cp::Vertex> vertices;
        std::vector<int> indices;
        cp::TextureId texture;
        bool opaque;
    };

    cp::Vec2 OutputSize() const override { return size; }
    void BeginFrame(cp::Color c) override { clear = c; }
    void DrawTriangles(const cp::Vertex* v, int vc, const int* i, int ic, cp::TextureId t, bool opaque) override {
        calls.push_back({{v, v + vc}, {i, i + ic}, t, opaque});
    }
    cp::TextureId CreateTexture(int w, int h, const uint8_t* rgba) override {
        // Ids are counted up before use, so the first texture is 1 and 0 is never handed out. Four
        // bytes are copied per texel: 2 by 2 takes 16.
        textures[++lastTexture] = {w, h, {rgba, rgba + size_t(w) * size_t(h) * 4}};
        return lastTexture;
    }
    // Destroyed textures stay in the map, so their pixels can still be examined.
    void DestroyTexture(cp::TextureId) override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::string&) override { return false; }

    // Every vertex and triangle of every call, in draw order.
    std::vector<cp::Vertex> AllVertices() const {
        std::vector<cp::Vertex> out;
        for (auto& c : calls) out.insert(out.end(), c.vertices.begin(), c.vertices.end());
        return out;
    }
    size_t Triangles() const {
        size_t n = 0;
        for (auto& c : calls) n += c.indices.size() / 3;
        return n;
    }
    // Summed area of the triangles, in pixels (covers-twice counts twice).
    float Area() const {
        float a = 0;
        for (auto& c : calls)
            for (size_t k = 0; k + 2 < c.indices.size(); k += 3) {
                cp::Vec2 p = c.vertices[c.indices[k]].pos, q = c.vertices[c.indices[k + 1]].pos,
                         r = c.vertices[c.indices[k + 2]].pos;
                // The sign depends on the winding, so it is dropped. Corners (0,0), (2,0), (0,2)
                // give a cross of 4 and an area of 2.
                float cross = cp::Vec2::Cross(q - p, r - p);
                a += 0.5f * (cross < 0 ? -cross : cross);
            }
        return a;
    }

    struct Texture {
        int width, height;
        std::vector<uint8_t> rgba;
        // The texel nearest to a texture coordinate.
        const uint8_t* At(cp::Vec2 uv) const {
            // A coordinate of 1 would land one past the end: with width 4 it gives 4, cut to 3.
            // Coordinates must not be negative.
            int x = std::min(width - 1, int(uv.x * float(width))), y = std::min(height - 1, int(uv.y * float(height)));
            return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        }
    };

    cp::Vec2 size{1920, 1080};
    std::map<cp::TextureId, Texture> textures;
    cp::Color clear;
    std::vector<Call> calls;
    cp::TextureId lastTexture = 0;
};
