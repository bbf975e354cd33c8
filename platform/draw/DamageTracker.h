#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Vec2.h"

namespace cp {

// A rectangle of output pixels, top-left origin, [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The tiles of the output whose picture changed since the last frame. A tile's picture is all the
// triangles that may touch it, in order, so each tile keeps a hash of the keys of the triangles
// whose bounds reach it: where the hash is the same as last frame's, so are its pixels, and a
// picture kept from the last frame needs redrawing only where it differs.
class DamageTracker {
public:
    static constexpr int kTile = 64;  // pixels: a tile rasteriser's own bins

    // Tiles a triangle reaches, inclusive; empty when it lies off the output.
    struct Span {
        uint16_t tx0 = 1, ty0 = 1, tx1 = 0, ty1 = 0;
        bool Empty() const { return tx0 > tx1; }
        bool Meets(const Span& o) const {
            return !Empty() && !o.Empty() && tx0 <= o.tx1 && o.tx0 <= tx1 && ty0 <= o.ty1 && o.ty0 <= ty1;
        }
    };

    // A key for what a triangle draws: its vertices' bytes and whatever else changes its pixels.
    static uint64_t Key(const void* bytes, size_t size, uint64_t seed);

    // Starts a frame of the given output size over a background that `background` keys.
    void Begin(Vec2 size, uint64_t background);
    // Adds a triangle drawn over those before; returns the tiles it reaches.
    Span Add(Vec2 a, Vec2 b, Vec2 c, uint64_t key);
    // Ends the frame: the parts of the output to redraw, at most `maxRects` rectangles that
    // together cover every changed tile (the whole output after a change of size or `Forget`).
    std::vector<PixelRect> Finish(size_t maxRects);
    // The kept picture is lost: the next frame is redrawn whole.
    void Forget() { forgotten_ = true; }

    // The tiles a pixel rectangle reaches.
    static Span TilesOf(const PixelRect& r);

private:
    std::vector<PixelRect> ChangedRows() const;
    static void MergeDown(std::vector<PixelRect>& rects, size_t maxRects);

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<uint64_t> hashes_, last_;
    bool forgotten_ = true;
};

}  // namespace cp
