/*
 * Splits an outline into convex pieces in stages: near-duplicate corners are welded, the winding
 * is made counter-clockwise, then a convex outline is fanned and any other is ear-clipped, and
 * slivers are dropped at the end. Corner tests rest on the sign of Turn, positive for a left turn,
 * so they hold only after the winding is fixed.
 */
#include "platform/base/ConvexPieces.h"

#include <algorithm>

namespace cp {

namespace {

using Outline = std::vector<Vec2>;

// Each corner is compared with the last one kept, not with its direct neighbour; the closing loop
// then welds the end to the start.
Outline Welded(const Outline& in, float weld) {
    Outline out;
    for (Vec2 p : in)
        if (out.empty() || Vec2::Distance(p, out.back()) > weld) out.push_back(p);
    while (out.size() > 1 && Vec2::Distance(out.front(), out.back()) <= weld) out.pop_back();
    return out;
}

float Turn(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - b); }

// Straight corners, with a turn of 0, count as convex.
bool IsConvex(const Outline& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Turn(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

// Consecutive fans share the edge from the first corner, so each stays convex.
std::vector<Outline> Fans(const Outline& p, size_t maxVertices) {
    std::vector<Outline> out;
    // Each piece spends two corners on the shared edge. With 10 corners and a maximum of 8, step
    // is 6 and the pieces are 0 to 7, then 0, 7, 8, 9. maxVertices must be at least 3, or the loop
    // would not advance.
    size_t step = maxVertices - 2;
    for (size_t first = 1; first + 1 < p.size(); first += step) {
        Outline piece{p[0]};
        size_t last = std::min(first + step, p.size() - 1);
        piece.insert(piece.end(), p.begin() + long(first), p.begin() + long(last) + 1);
        out.push_back(std::move(piece));
    }
    return out;
}

// Points on the border count as inside, so a corner touching a candidate ear blocks it.
bool Inside(Vec2 q, Vec2 a, Vec2 b, Vec2 c) { return Turn(a, b, q) >= 0 && Turn(b, c, q) >= 0 && Turn(c, a, q) >= 0; }

bool IsEar(const Outline& p, const std::vector<size_t>& ring, size_t i) {
    size_t n = ring.size();
    Vec2 a = p[ring[(i + n - 1) % n]], b = p[ring[i]], c = p[ring[(i + 1) % n]];
    if (Turn(a, b, c) <= 0) return false;
    for (size_t j = 0; j < n; ++j) {
        Vec2 q = p[ring[j]];
        if (j != i && j != (i + n - 1) % n && j != (i + 1) % n && Inside(q, a, b, c)) return false;
    }
    return true;
}

// A self-crossing outline runs out of ears; what was cut so far is kept.
std::vector<Outline> EarClip(const Outline& p) {
    std::vector<Outline> out;
    std::vector<size_t> ring(p.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
    while (ring.size() > 3) {
        size_t n = ring.size(), ear = 0;
        while (ear < n && !IsEar(p, ring, ear)) ++ear;
        if (ear == n) return out;
        out.push_back({p[ring[(ear + n - 1) % n]], p[ring[ear]], p[ring[(ear + 1) % n]]});
        ring.erase(ring.begin() + long(ear));
    }
    out.push_back({p[ring[0]], p[ring[1]], p[ring[2]]});
    return out;
}

}  // namespace

float SignedArea(const Outline& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) twice += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
    return twice / 2;
}

std::vector<Outline> ConvexPieces(const Outline& outline, size_t maxVertices, float weld) {
    Outline p = Welded(outline, weld);
    if (p.size() < 3) return {};
    // Must come before the split, as a clockwise outline would turn the wrong way at every convex
    // corner.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    std::vector<Outline> pieces = IsConvex(p) ? Fans(p, maxVertices) : EarClip(p);
    std::erase_if(pieces, [weld](const Outline& piece) { return SignedArea(piece) <= weld * weld; });
    return pieces;
}

}  // namespace cp
