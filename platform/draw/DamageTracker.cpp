/*
 * Finds which parts of the output differ from the previous frame by keeping one hash per tile.
 * Begin resets the hashes, Add mixes a triangle's key into the tiles under it, and Finish compares
 * them with the last frame's and returns pixel rectangles to redraw. The calls must come in that
 * order each frame, because Finish leaves old hashes behind that Begin has to overwrite.
 */
#include "platform/draw/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cp {

namespace {

constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
// Beyond this many changed runs the picture changed nearly everywhere, or in scattered specks:
// one rectangle around them all is as good, and merging so many pair by pair would cost more.
constexpr size_t kMostRuns = 64;

// The result depends on order, so the same triangles drawn in another order count as a change, as
// they should where they overlap.
uint64_t Mix(uint64_t h, uint64_t v) {
    h = (h ^ v) * kMul;
    return h ^ (h >> 29);
}

long Area(const PixelRect& r) { return long(r.Width()) * r.Height(); }

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

}  // namespace

uint64_t DamageTracker::Key(const void* bytes, size_t size, uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    // The size goes in first because the tail is padded with zeros; otherwise data ending in zero
    // bytes could match a shorter piece. Twenty bytes are mixed as two words of 8 and a tail of 4.
    uint64_t h = Mix(seed, size);
    for (; size >= 8; size -= 8, p += 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = Mix(h, w);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, size);
    return Mix(h, tail);
}

void DamageTracker::Begin(Vec2 size, uint64_t background) {
    int w = int(size.x), h = int(size.y);
    if (w != width_ || h != height_) {
        width_ = w, height_ = h;
        // Rounded up so that a partly covered tile at the edge counts: if kTile were 32, a width
        // of 100 would give 131 / 32 = 4 columns.
        columns_ = (std::max(w, 0) + kTile - 1) / kTile;
        rows_ = (std::max(h, 0) + kTile - 1) / kTile;
        // Comparing hash counts would not be enough, since a grid of 4 by 2 and one of 2 by 4 have
        // equally many tiles.
        forgotten_ = true;
    }
    // Starting from the background makes a new background change every tile, even those nothing is
    // drawn on.
    hashes_.assign(size_t(columns_) * size_t(rows_), Mix(background, 1));
}

DamageTracker::Span DamageTracker::Add(Vec2 a, Vec2 b, Vec2 c, uint64_t key) {
    float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
    float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
    // Written so that a NaN corner reads as off the output, where it draws nothing either.
    if (!(x1 > 0 && y1 > 0 && x0 < float(width_) && y0 < float(height_))) return {};
    Span s;
    // Clamped while still a float, because converting a value outside the range of uint16_t is
    // undefined. The tiles are those of the bounding box, so some the triangle misses are marked
    // too, which only costs extra redrawing.
    s.tx0 = uint16_t(std::max(0.0f, std::floor(x0 / kTile)));
    s.ty0 = uint16_t(std::max(0.0f, std::floor(y0 / kTile)));
    s.tx1 = uint16_t(std::min(float(columns_ - 1), std::floor(x1 / kTile)));
    s.ty1 = uint16_t(std::min(float(rows_ - 1), std::floor(y1 / kTile)));
    for (int ty = s.ty0; ty <= s.ty1; ++ty)
        for (int tx = s.tx0; tx <= s.tx1; ++tx) {
            uint64_t& h = hashes_[size_t(ty) * size_t(columns_) + size_t(tx)];
            h = Mix(h, key);
        }
    return s;
}

DamageTracker::Span DamageTracker::TilesOf(const PixelRect& r) {
    if (r.Width() <= 0 || r.Height() <= 0) return {};
    // The rectangle's far edges are exclusive but the span's are inclusive, hence the - 1: if
    // kTile were 32, an x1 of 64 would end in tile 1, not 2.
    return {uint16_t(r.x0 / kTile), uint16_t(r.y0 / kTile), uint16_t((r.x1 - 1) / kTile),
            uint16_t((r.y1 - 1) / kTile)};
}

// Runs of changed tiles along each row, in tiles, stacked where a run has the same columns as
// the one above it.
std::vector<PixelRect> DamageTracker::ChangedRows() const {
    std::vector<PixelRect> rects;
    std::vector<size_t> open;  // rectangles that reach the row above
    for (int ty = 0; ty < rows_; ++ty) {
        // Holds indices, as rects may reallocate while it grows. Only rectangles extended or begun
        // in this row carry on, so a gap of one row closes them. Columns 2 to 4 changed in rows 0
        // and 1 give one rectangle {2, 0, 5, 2}.
        std::vector<size_t> next;
        for (int tx = 0; tx < columns_;) {
            auto changed = [&](int x) {
                size_t i = size_t(ty) * size_t(columns_) + size_t(x);
                return hashes_[i] != last_[i];
            };
            if (!changed(tx)) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < columns_ && changed(end)) ++end;
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](size_t k) { return rects[k].x0 == tx && rects[k].x1 == end; });
            if (above != open.end()) {
                rects[*above].y1 = ty + 1;
                next.push_back(*above);
            } else {
                rects.push_back({tx, ty, end, ty + 1});
                next.push_back(rects.size() - 1);
            }
            tx = end;
        }
        open = std::move(next);
    }
    return rects;
}

// Joins the two rectangles whose union adds the least area, until few enough are left.
void DamageTracker::MergeDown(std::vector<PixelRect>& rects, size_t maxRects) {
    while (rects.size() > std::max<size_t>(maxRects, 1)) {
        size_t bi = 0, bj = 1;
        long best = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                long waste = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                // Overlapping rectangles can give a negative waste; it is stored as 0 because a
                // negative best means that no pair has been chosen yet.
                if (best < 0 || waste < best) best = std::max(waste, 0L), bi = i, bj = j;
            }
        PixelRect joined = Union(rects[bi], rects[bj]);
        // Removes the pair and any other rectangle the union covers, so one round can shrink the
        // list by more than one.
        std::erase_if(rects, [&](const PixelRect& r) { return Contains(joined, r); });
        rects.push_back(joined);
    }
}

std::vector<PixelRect> DamageTracker::Finish(size_t maxRects) {
    std::vector<PixelRect> tiles;
    if (forgotten_ || last_.size() != hashes_.size())
        tiles = {{0, 0, columns_, rows_}};
    else
        tiles = ChangedRows();
    if (tiles.size() > kMostRuns) {
        PixelRect all = tiles.front();
        for (const PixelRect& r : tiles) all = Union(all, r);
        tiles = {all};
    }
    MergeDown(tiles, maxRects);
    // This frame becomes the one to compare with next time, and the old buffer is reused by the
    // next Begin.
    last_.swap(hashes_);
    forgotten_ = false;
    std::vector<PixelRect> pixels;
    // Edge tiles are cut to the output size, and an empty grid yields no rectangles at all.
    for (const PixelRect& t : tiles)
        if (t.Width() > 0 && t.Height() > 0)
            pixels.push_back(
                {t.x0 * kTile, t.y0 * kTile, std::min(t.x1 * kTile, width_), std::min(t.y1 * kTile, height_)});
    return pixels;
}

}  // namespace cp
