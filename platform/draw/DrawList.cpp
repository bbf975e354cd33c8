/*
 * Turns shapes, strokes, glows, images and text into batches of coloured triangles in output
 * pixels for a RenderBackend. A call builds an outline in list units, maps it through the current
 * transform, drops it if it lies off the output, and appends vertices and indices that carry the
 * current tint. UseTexture starts a new batch when the texture or the blending changes, so it has
 * to come before the vertices it applies to, and draw order is call order. The last batch stays
 * queued until Flush. SetView resets the transform and tint stacks and rereads the output size
 * that culling relies on.
 */
#include "platform/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <span>
#include <utility>

#include "platform/draw/FontService.h"

namespace cp {

namespace {

constexpr float kCurveTolerancePx = 0.25f;  // how far a chord may stray from the true curve
// Bounds the vertices of huge curves. At the 0.25 pixel tolerance a full circle reaches this cap
// at a radius of roughly 13,000 pixels; beyond that, chords stray further than the tolerance.
constexpr int kMaxSegments = 512;
// A soft limit: UseTexture tests it between shapes, so a batch can pass it by the size of one
// shape, and a shape's indices are not split by it.
constexpr size_t kMaxBatchVertices = 1 << 16;
// Longest a corner may reach, as a multiple of the edge's offset. Fills clamp to it, strokes
// switch to a round join beyond it, and both culling margins are computed from it, so these have
// to change together.
constexpr float kMaxMiter = 4;
// Below this turn a miter is indistinguishable from a round join and cheaper.
constexpr float kRoundJoinMinDegrees = 12;
constexpr int kGlowRings = 8;
constexpr int kMinGlowTexels = 16;
constexpr int kMaxGlowTexels = 512;
// An opaque fill at least this large (in pixels) is drawn on its own without blending: what that
// saves the rasteriser outweighs the extra draw call.
constexpr float kOpaqueMinPixels = 4096;
// At most this opaque, an edge's steps differ from their neighbours by too little to see, and a
// soft edge would cost a tile rasteriser three more passes along it for nothing.
constexpr float kFaintAlpha = 0.1f;

// A quarter turn from +x towards +y: (1, 0) becomes (0, 1). Strokes use it for their l side, and
// Image uses it to get from "across" to "down" in y-down pixels.
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }

// Shoelace sum, with j trailing i by one and starting at the last point to close the loop.
// Positive when the points turn from +x towards +y; the square (0,0), (1,0), (1,1), (0,1) gives 1.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += Vec2::Cross(p[j], p[i]);
    return a * 0.5f;
}

// Keeps the first of each run of coincident points (and drops a last point that closes onto the first).
template <class T, class Pos>
void DropCoincident(std::vector<T>& pts, bool closed, Pos pos) {
    // A squared distance, so points within 0.001 of each other count as one. Both callers pass
    // pixel positions, and StrokePixels relies on this to divide by segment lengths that are not
    // zero.
    constexpr float kEpsSq = 1e-6f;
    auto out = pts.begin();
    // Compares with the last point kept, not the last one read, so a slow creep of tiny steps
    // still yields a point once it has moved far enough.
    for (auto it = pts.begin(); it != pts.end(); ++it)
        if (out == pts.begin() || (pos(*it) - pos(*(out - 1))).SqrLength() > kEpsSq) *out++ = *it;
    pts.erase(out, pts.end());
    while (closed && pts.size() > 1 && (pos(pts.back()) - pos(pts.front())).SqrLength() <= kEpsSq) pts.pop_back();
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a vertex that touches
// a candidate ear's border also stops that ear from being cut.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; appends index triples.
void EarClip(const std::vector<Vec2>& p, std::vector<int>& tris) {
    // Holds the indices of the points not yet cut off. Each ear removes one, so n points give n -
    // 2 triangles: a pentagon loses two ears and its last three points form the third triangle.
    std::vector<int> ring(p.size());
    for (size_t i = 0; i < p.size(); ++i) ring[i] = int(i);
    while (ring.size() > 3) {
        size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            // Only a corner that turns left can be an ear; at a reflex or straight one the
            // triangle would lie outside the polygon or have no area.
            if (Vec2::Cross(p[b] - p[a], p[c] - p[b]) <= 0) continue;
            bool empty = true;
            for (int v : ring)
                if (v != a && v != b && v != c && InTriangle(p[v], p[a], p[b], p[c])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            tris.insert(tris.end(), {a, b, c});
            ring.erase(ring.begin() + long(i));
            clipped = true;
        }
        if (!clipped) break;  // not simple after all: fan what is left rather than loop
    }
    // Normally three points are left and this adds the one closing triangle; after an early break
    // it fans whatever remains.
    for (size_t i = 1; i + 1 < ring.size(); ++i) tris.insert(tris.end(), {ring[0], ring[i], ring[i + 1]});
}

// True when no corner turns against `sign`, the sign of the polygon's area. Straight runs have a
// cross product of 0 and still pass.
bool Convex(const std::vector<Vec2>& p, float sign) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (Vec2::Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) * sign < 0) return false;
    return true;
}

// Counts code points by skipping continuation bytes, which have the form 10xxxxxx: the two bytes
// C3 A9 of "é" count once.
size_t Utf8Length(const std::string& s) {
    return size_t(std::count_if(s.begin(), s.end(), [](char ch) { return (uint8_t(ch) & 0xC0) != 0x80; }));
}

}  // namespace

// A cross-section of a stroke: its left and right edge points and the
// outward direction of each, along which the fringe fades out.
struct DrawList::Section {
    // The directions are not always unit length: at a miter they are stretched, so that moving a
    // point by direction times half the fringe shifts the edges on either side of it by exactly
    // that half fringe.
    Vec2 l, r, ln, rn;
    Color color;
};

// The SetView call gives both stacks their bottom entry, which the pop methods never remove.
// `fonts` may be null: Text then draws nothing and MeasureText estimates. The backend is held by
// reference and used again in the destructor, so it has to outlive the list.
DrawList::DrawList(RenderBackend& backend, FontService* fonts) : backend_(backend), fonts_(fonts) { SetView({}); }

DrawList::~DrawList() {
    for (auto& [texels, texture] : glowTextures_) backend_.DestroyTexture(texture);
}

// ---------------------------------------------------------------- state

void DrawList::SetView(const Affine& unitsToPixels) {
    // Culling compares against this stored size, so after the output is resized SetView has to run
    // again before anything is drawn.
    output_ = backend_.OutputSize();
    transforms_.assign(1, unitsToPixels);
    tints_.assign(1, Color::White());
}

// Stores the product with the current transform, so the top entry alone maps local units to pixels
// and a pop needs no inverse.
void DrawList::PushTransform(const Affine& local) { transforms_.push_back(Transform() * local); }

// The bottom entry, set by SetView, stays, so a surplus pop has no effect. PopTint works the same
// way.
void DrawList::PopTransform() {
    if (transforms_.size() > 1) transforms_.pop_back();
}

// Tints multiply down the stack: alpha 0.5 pushed inside alpha 0.5 draws at 0.25.
void DrawList::PushTint(Color tint) { tints_.push_back(Tint() * tint); }

void DrawList::PopTint() {
    if (tints_.size() > 1) tints_.pop_back();
}

// Returns the previous width so that a caller can put it back. Negative widths become 0, which
// turns soft edges off.
float DrawList::SetFeather(float pixels) { return std::exchange(feather_, std::max(0.0f, pixels)); }

// Judges the alpha that ends up on screen, tint included: a colour of alpha 0.3 under a tint of
// 0.3 comes to 0.09 and counts as faint.
bool DrawList::Faint(float alpha) const { return alpha * Tint().a <= kFaintAlpha; }

// The square root of the area scale, used for stroke widths and text measuring. With axes scaled
// by 2 and 8 it gives 4, a single width for a line in any direction.
float DrawList::PixelScale() const {
    const Affine& t = Transform();
    return std::sqrt(std::abs(t.a * t.d - t.b * t.c));
}

// Takes the larger axis scale, unlike PixelScale, so a stretched circle gets enough segments where
// it is widest: scales of 2 and 8 turn radius 10 into 80.
float DrawList::PixelRadius(float radius) const {
    const Affine& t = Transform();
    return std::max(Vec2{t.a, t.b}.Length(), Vec2{t.c, t.d}.Length()) * std::abs(radius);
}

// A chord spanning angle s strays r * (1 - cos(s / 2)) from its arc; solving that for the
// tolerance gives the step. At 100 pixels the step is about 0.141 radians, so a full circle needs
// 45 segments and a quarter 12.
int DrawList::Segments(float pixelRadius, float sweepDegrees) const {
    float sweep = std::abs(sweepDegrees) * kDeg2Rad;
    int minimum = std::max(2, int(std::ceil(12 * sweep / (2 * kPi))));
    // Below this radius the argument of acos would drop under 0, and no segment count could stray
    // past the tolerance anyway. The minimum comes to 12 for a full circle and never less than 2.
    if (pixelRadius <= kCurveTolerancePx) return minimum;
    float step = 2 * std::acos(1 - kCurveTolerancePx / pixelRadius);
    return std::clamp(int(std::ceil(sweep / step)), minimum, kMaxSegments);
}

// ---------------------------------------------------------------- output

int DrawList::AddVertex(Vec2 pixel, Color color, Vec2 uv) {
    // The tint is baked in here, so later pushes and pops leave queued vertices alone. The
    // returned index is valid only until the next Flush, which starts numbering from 0 again.
    vertices_.push_back({pixel, color * Tint(), uv});
    return int(vertices_.size()) - 1;
}

void DrawList::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

// Call this before adding a shape's vertices, never between its vertices and its triangles: a
// flush in between would discard the vertices that the indices refer to.
void DrawList::UseTexture(TextureId texture, bool opaque) {
    if ((texture != texture_ || opaque != opaque_ || vertices_.size() > kMaxBatchVertices) && !indices_.empty())
        Flush();
    texture_ = texture;
    opaque_ = opaque;
}

void DrawList::Flush() {
    // Vertices without triangles are dropped without a draw call.
    if (!indices_.empty())
        backend_.DrawTriangles(vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()),
                               texture_, opaque_);
    vertices_.clear();
    indices_.clear();
}

// Whether pixels reaching `margin` beyond the points all fall outside the output:
// slid-away panels and whatever the camera does not see cost the backend nothing.
template <class Points, class Pos>
bool DrawList::OffOutput(const Points& points, float margin, Pos pos) const {
    // An empty list has no bounds to start from and nothing to draw, so it counts as off the
    // output.
    if (points.empty()) return true;
    Vec2 lo = pos(points[0]), hi = lo;
    for (const auto& p : points) {
        Vec2 q = pos(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // Tests the bounding box only, so a diagonal shape that passes a corner of the output may
    // still be drawn. A box that just touches the margin counts as visible.
    return hi.x < -margin || hi.y < -margin || lo.x > output_.x + margin || lo.y > output_.y + margin;
}

// ---------------------------------------------------------------- outlines of shapes, in list units

void DrawList::ArcPoints(std::vector<Vec2>& out, Vec2 centre, Vec2 radii, float rotation, float startDegrees,
                         float sweepDegrees, int segments) const {
    // Gives segments + 1 points, both ends included. Over 360 degrees the last repeats the first,
    // which is why callers making closed outlines pop it. A negative sweep runs the other way.
    for (int i = 0; i <= segments; ++i) {
        Vec2 u = Vec2::FromAngle(startDegrees + sweepDegrees * float(i) / float(segments));
        out.push_back(centre + Vec2{u.x * radii.x, u.y * radii.y}.Rotated(rotation));
    }
}

std::vector<Vec2> DrawList::EllipsePoints(Vec2 centre, Vec2 radii, float rotation) const {
    std::vector<Vec2> pts;
    // The larger radius sets the segment count for the whole outline, so the flatter sides of a
    // thin ellipse get enough points too.
    ArcPoints(pts, centre, radii, rotation, 0, 360, Segments(PixelRadius(std::max(radii.x, radii.y))));
    pts.pop_back();
    return pts;
}

std::vector<Vec2> DrawList::RoundedRectPoints(Vec2 centre, Vec2 size, float cornerRadius, float rotation) const {
    Vec2 half = size * 0.5f;
    // A radius over half the shorter side is cut back, giving a capsule. For size 100 x 40 and
    // radius 30, r is 20 and inner is (30, 0); neighbouring corner arcs then meet in a shared
    // point, which fills and strokes drop as coincident.
    float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    Vec2 inner{half.x - r, half.y - r};
    const Vec2 corners[4] = {{inner.x, -inner.y}, inner, {-inner.x, inner.y}, {-inner.x, -inner.y}};
    int segs = r > 0 ? Segments(PixelRadius(r), 90) : 0;
    std::vector<Vec2> pts;
    // Corner k covers the quarter turn from -90 + 90k degrees, in the order of `corners`, so the
    // outline runs one way round and the straight sides are simply the gaps between arcs.
    for (int k = 0; k < 4; ++k) {
        if (segs == 0)
            pts.push_back(corners[k]);
        else
            ArcPoints(pts, corners[k], {r, r}, 0, -90.0f + 90.0f * float(k), 90, segs);
    }
    for (Vec2& p : pts) p = centre + p.Rotated(rotation);
    return pts;
}

std::vector<Vec2> DrawList::CapsulePoints(Vec2 a, Vec2 b, float radius) const {
    // With both ends on one spot there is no direction; any angle will do, and the two half
    // circles form a full circle.
    float angle = (b - a).SqrLength() > 0 ? Vec2::Angle(b - a) : 0;
    int segs = Segments(PixelRadius(radius), 180);
    std::vector<Vec2> pts;
    ArcPoints(pts, b, {radius, radius}, 0, angle - 90, 180, segs);
    ArcPoints(pts, a, {radius, radius}, 0, angle + 90, 180, segs);
    return pts;
}

std::vector<Vec2> DrawList::StarPoints(Vec2 centre, int points, float outerRadius, float innerRadius,
                                       float rotation) {
    std::vector<Vec2> pts;
    // Two vertices per tip, and at least two tips. Five points give ten vertices 36 degrees apart,
    // even ones on the outer radius and odd ones on the inner, starting with a tip at rotation +
    // 90.
    int n = std::max(2, points) * 2;
    for (int i = 0; i < n; ++i)
        pts.push_back(centre +
                      Vec2::FromAngle(rotation + 90 + 360.0f * float(i) / float(n)) * (i % 2 ? innerRadius : outerRadius));
    return pts;
}

// ---------------------------------------------------------------- fills

// A convex polygon cut by always taking off the ear whose new edge is shortest, which comes close
// to the least total edge length. A tile rasteriser pays for every block an edge crosses, on both
// of its sides, so what matters is to avoid long slivers (a straight side's ends joined to a point
// near one of them), as a fan or a split into thirds makes them on rounded rectangles.
void DrawList::ShortestEars(const std::vector<int>& ring) {
    // `ring` holds vertex indices of the current batch and has to describe a convex outline: ears
    // are cut without checking that they are empty. It yields n - 2 triangles.
    size_t n = ring.size();
    if (n < 3) return;
    std::vector<size_t> prev(n), next(n);
    // The queue cannot update an entry in place, so each vertex carries a stamp. An entry whose
    // stamp is out of date is skipped when it surfaces, and every vertex still on the ring keeps
    // exactly one current entry.
    std::vector<unsigned> stamp(n, 0);
    for (size_t i = 0; i < n; ++i) prev[i] = (i + n - 1) % n, next[i] = (i + 1) % n;
    struct Ear {
        float length2;
        size_t at;
        unsigned stamp;
        bool operator<(const Ear& o) const { return length2 > o.length2; }  // the shortest on top
    };
    // Cutting vertex i leaves an edge between its two neighbours; that edge's squared length ranks
    // the ear.
    auto ear = [&](size_t i) {
        return Ear{(vertices_[size_t(ring[next[i]])].pos - vertices_[size_t(ring[prev[i]])].pos).SqrLength(), i,
                   stamp[i]};
    };
    std::priority_queue<Ear> ears;
    for (size_t i = 0; i < n; ++i) ears.push(ear(i));
    size_t live = 0;  // a vertex still on the ring
    for (size_t left = n; left > 3;) {
        Ear e = ears.top();
        ears.pop();
        if (e.stamp != stamp[e.at]) continue;  // cut already, or its neighbours changed since
        size_t p = prev[e.at], q = next[e.at];
        AddTriangle(ring[p], ring[e.at], ring[q]);
        // No queued entry carries this stamp, so leftovers of the cut vertex are ignored from here
        // on.
        stamp[e.at] = ~0u;
        next[p] = q, prev[q] = p;
        live = q;
        --left;
        // Both neighbours now have a new neighbour themselves, so their old lengths are void and
        // fresh entries go in.
        for (size_t k : {p, q}) {
            ++stamp[k];
            ears.push(ear(k));
        }
    }
    // Three vertices are left, and `live` is one of them. For a triangle the loop never runs and
    // its initial 0 is valid as well.
    AddTriangle(ring[prev[live]], ring[live], ring[next[live]]);
}

// Common path of all the fills. Points and colours are taken in list units first, then everything
// to do with edges happens in pixels, so the fringe keeps its width at any scale. Of the caller's
// `fan`, a convex outline without a radial gradient keeps nothing; it matters for the other cases.
void DrawList::FillLocal(const std::vector<Vec2>& local, const Paint& fill, Fan fan) {
    struct P {
        Vec2 px;
        Color color;
    };
    const Affine& t = Transform();
    std::vector<P> pts;
    pts.reserve(local.size());
    Vec2 mean;
    for (Vec2 l : local) {
        pts.push_back({t.Apply(l), fill.At(l)});
        mean += l;
    }
    if (fan == Fan::CENTRE && !local.empty()) mean = mean / float(local.size());
    // Done in pixels, after the transform, so detail that collapses at the current scale goes too.
    // Points this close would give edges without a usable direction.
    DropCoincident(pts, true, [](const P& p) { return p.px; });
    if (pts.size() < 3) return;
    std::vector<Vec2> px;
    for (auto& p : pts) px.push_back(p.px);
    float area = SignedArea(px);
    if (std::abs(area) < 1e-6f || OffOutput(px, feather_ + std::max(outset_, 0.0f) * kMaxMiter, [](Vec2 p) { return p; }))
        return;
    // Makes the edge normals below point outwards whichever way the outline runs, including under
    // a transform that mirrors.
    float sign = area > 0 ? 1.0f : -1.0f;
    // A radial gradient needs its fan's centre; anything else convex is cut along short edges.
    if (fill.kind != Paint::Kind::RADIAL && Convex(px, sign))
        fan = Fan::SHORTEST_EARS;
    else if (fan == Fan::EAR_CLIP && Convex(px, sign))
        fan = Fan::FIRST_POINT;

    size_t n = pts.size();
    float alpha = 0;
    for (const P& p : pts) alpha = std::max(alpha, p.color.a);
    // The fringe is centred on the edge: full colour h inside it, transparent h outside. Faint
    // fills skip it.
    float h = Faint(alpha) ? 0 : feather_ * 0.5f;
    // Overwriting is right only if nothing shows through, so the tint and every outline colour
    // have to be fully opaque, and the area large enough, such as 64 x 64 pixels.
    bool opaque = Tint().a >= 1 && std::abs(area) >= kOpaqueMinPixels &&
                  std::all_of(pts.begin(), pts.end(), [](const P& p) { return p.color.a >= 1; });
    UseTexture(0, opaque && h <= 0);
    std::vector<int> inner(n), outer(n);
    std::vector<Vec2> innerPx(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = px[(i + n - 1) % n], cur = px[i], next = px[(i + 1) % n];
        Vec2 e0 = (cur - prev).Normalized(), e1 = (next - cur).Normalized();
        Vec2 n0 = Vec2{e0.y, -e0.x} * sign, n1 = Vec2{e1.y, -e1.x} * sign;
        Vec2 m = (n0 + n1).Normalized();
        // The normals cancel where the outline doubles back on itself; either one then serves as
        // the direction.
        if (m.SqrLength() == 0) m = n0;
        // Stretches the mean normal so that both edges move by the full offset. At a square corner
        // with normals (0, -1) and (1, 0), the dot product is 0.707 and unit becomes (1, -1). The
        // clamp stops sharp tips at kMaxMiter times the offset.
        Vec2 unit = m * (1 / std::max(Vec2::Dot(m, n0), 1 / kMaxMiter));
        Vec2 edge = cur + unit * outset_;
        innerPx[i] = edge - unit * h;
        inner[i] = AddVertex(innerPx[i], pts[i].color);
        outer[i] = h > 0 ? AddVertex(edge + unit * h, pts[i].color.WithAlpha(0)) : inner[i];
    }
    if (h > 0) {
        // Two triangles per side join the solid outline to the transparent one.
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + 1) % n;
            AddTriangle(inner[i], inner[j], outer[j]);
            AddTriangle(inner[i], outer[j], outer[i]);
        }
        // The fringe blends; the inside goes on in a batch of its own that overwrites.
        if (opaque) {
            UseTexture(0, true);
            // Switching to the overwriting batch flushed the fringe, so the old indices mean
            // nothing now and the inner outline has to be added again.
            for (size_t i = 0; i < n; ++i) inner[i] = AddVertex(innerPx[i], pts[i].color);
        }
    }
    switch (fan) {
        case Fan::CENTRE: {
            // The centre is the mean of the outline's points in list units, so it gets its own
            // gradient colour; the fan covers a concave star properly because its centre sees
            // every edge.
            int c = AddVertex(t.Apply(mean), fill.At(mean));
            for (size_t i = 0; i < n; ++i) AddTriangle(c, inner[i], inner[(i + 1) % n]);
            break;
        }
        case Fan::FIRST_POINT:
            for (size_t i = 1; i + 1 < n; ++i) AddTriangle(inner[0], inner[i], inner[i + 1]);
            break;
        case Fan::SHORTEST_EARS:
            ShortestEars(inner);
            break;
        case Fan::EAR_CLIP: {
            // EarClip needs counter-clockwise points, so a clockwise outline is reversed for it
            // and idx maps the results back: with n = 5, reversed point 0 is inner[4]. The cut is
            // worked out on the true outline and applied to the inset vertices.
            std::vector<Vec2> ccw = px;
            if (sign < 0) std::reverse(ccw.begin(), ccw.end());
            std::vector<int> tris;
            EarClip(ccw, tris);
            for (size_t k = 0; k < tris.size(); k += 3) {
                auto idx = [&](int v) { return inner[sign < 0 ? n - 1 - size_t(v) : size_t(v)]; };
                AddTriangle(idx(tris[k]), idx(tris[k + 1]), idx(tris[k + 2]));
            }
            break;
        }
    }
}

void DrawList::Circle(Vec2 centre, float radius, const Paint& fill) { Ellipse(centre, {radius, radius}, 0, fill); }

void DrawList::Ellipse(Vec2 centre, Vec2 radii, float rotation, const Paint& fill) {
    FillLocal(EllipsePoints(centre, radii, rotation), fill, Fan::CENTRE);
}

void DrawList::Rect(Vec2 centre, Vec2 size, float rotation, const Paint& fill) {
    FillLocal(RoundedRectPoints(centre, size, 0, rotation), fill,
              fill.kind == Paint::Kind::RADIAL ? Fan::CENTRE : Fan::FIRST_POINT);
}

void DrawList::RoundedRect(Vec2 centre, Vec2 size, float cornerRadius, float rotation, const Paint& fill) {
    FillLocal(RoundedRectPoints(centre, size, cornerRadius, rotation), fill, Fan::CENTRE);
}

void DrawList::Capsule(Vec2 a, Vec2 b, float radius, const Paint& fill) {
    FillLocal(CapsulePoints(a, b, radius), fill, Fan::CENTRE);
}

void DrawList::Polygon(const std::vector<Vec2>& points, const Paint& fill) { FillLocal(points, fill, Fan::EAR_CLIP); }

void DrawList::Star(Vec2 centre, int points, float outerRadius, float innerRadius, float rotation,
                    const Paint& fill) {
    FillLocal(StarPoints(centre, points, outerRadius, innerRadius, rotation), fill, Fan::CENTRE);
}

// Drawn as a closed stroke along the middle radius: inner 40 and outer 60 give radius 50 and width
// 20. The outer radius sets the segment count, since that edge is the longest.
void DrawList::Ring(Vec2 centre, float innerRadius, float outerRadius, Color color) {
    float mid = (innerRadius + outerRadius) * 0.5f;
    std::vector<Vec2> pts;
    ArcPoints(pts, centre, {mid, mid}, 0, 0, 360, Segments(PixelRadius(outerRadius)));
    pts.pop_back();
    StrokeLocal(pts, outerRadius - innerRadius, color, true, LineJoin::MITER, LineCap::BUTT);
}

void DrawList::Pie(Vec2 centre, float radius, float startDegrees, float sweepDegrees, const Paint& fill) {
    // A full turn has no straight sides, and the spokes to the centre would show as a soft seam,
    // so it is drawn as a circle.
    if (std::abs(sweepDegrees) >= 360) return Circle(centre, radius, fill);
    std::vector<Vec2> pts{centre};
    ArcPoints(pts, centre, {radius, radius}, 0, startDegrees, sweepDegrees,
              Segments(PixelRadius(radius), sweepDegrees));
    // The centre is the first point, and a fan from it covers sweeps over 180 degrees too, where
    // the outline is concave.
    FillLocal(pts, fill, Fan::FIRST_POINT);
}

void DrawList::Glow(Vec2 centre, float radius, Color color) {
    const Vec2 corners[4] = {centre + Vec2{-radius, -radius}, centre + Vec2{radius, -radius},
                             centre + Vec2{radius, radius}, centre + Vec2{-radius, radius}};
    // The texture is white with the falloff in its alpha, so one texture serves every colour
    // through the vertex tint.
    Quad(GlowTexture(2 * PixelRadius(radius)), corners, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, color);
}

// The light's falloff, from the colour's alpha at the centre to nothing at the
// rim, as eight rings each fading to the square of what is left: one quad
// instead of a mesh of rings. About a texel per pixel drawn, a power of two of them.
TextureId DrawList::GlowTexture(float pixelDiameter) {
    // Doubles until it covers the diameter: 100 pixels gives 128 texels. Larger glows than
    // kMaxGlowTexels stretch the largest texture.
    int texels = kMinGlowTexels;
    while (texels < kMaxGlowTexels && float(texels) < pixelDiameter) texels *= 2;
    // One texture per size, kept until the destructor. A zero id marks a size not made yet.
    TextureId& texture = glowTextures_[texels];
    if (texture) return texture;
    std::vector<uint8_t> rgba(size_t(texels) * size_t(texels) * 4, 255);
    const float n = float(texels);
    for (int y = 0; y < texels; ++y)
        for (int x = 0; x < texels; ++x) {
            Vec2 p{(float(x) + 0.5f) / n * 2 - 1, (float(y) + 0.5f) / n * 2 - 1};
            float ring = std::min(p.Length(), 1.0f) * kGlowRings;
            // The rim itself gives ring = 8; keeping k at 7 makes it the end of the last ring,
            // where the level is 0. Everything further out is clamped to the rim, so the quad's
            // corners are transparent.
            int k = std::min(int(ring), kGlowRings - 1);
            auto level = [](float f) { return (1 - f) * (1 - f); };
            // Linear between ring levels: halfway out, ring is 4, the level is (1 - 0.5)^2 = 0.25
            // and the stored alpha 64.
            float a = level(float(k) / kGlowRings) + (level(float(k + 1) / kGlowRings) - level(float(k) / kGlowRings)) *
                                                        (ring - float(k));
            rgba[(size_t(y) * size_t(texels) + size_t(x)) * 4 + 3] = uint8_t(std::lround(a * 255));
        }
    texture = backend_.CreateTexture(texels, texels, rgba.data());
    return texture;
}

// ---------------------------------------------------------------- strokes

void DrawList::StrokeLocal(const std::vector<Vec2>& local, float width, Color color, bool closed, LineJoin join,
                           LineCap cap) {
    const Affine& t = Transform();
    // One width for the whole outline, scaled to pixels here because StrokePixels and everything
    // after it work in pixels.
    float w = width * PixelScale();
    std::vector<StrokePoint> pts;
    pts.reserve(local.size());
    for (Vec2 l : local) pts.push_back({t.Apply(l), w, color});
    StrokePixels(std::move(pts), closed, join, cap);
}

void DrawList::Stroke(const std::vector<StrokePoint>& points, bool closed, LineJoin join, LineCap cap) {
    const Affine& t = Transform();
    float s = PixelScale();
    std::vector<StrokePoint> pts;
    pts.reserve(points.size());
    for (const StrokePoint& p : points) pts.push_back({t.Apply(p.pos), p.width * s, p.color});
    StrokePixels(std::move(pts), closed, join, cap);
}

// Appends the sections of one end in the order they lie along the stroke, since EmitSections joins
// each section to the next. Any cap other than BUTT comes out round.
void DrawList::AddCap(std::vector<Section>& out, const StrokePoint& p, Vec2 dir, bool start, LineCap cap) const {
    float hw = p.width * 0.5f;
    Vec2 n = Perp(dir);
    if (cap == LineCap::BUTT) {
        // The fringe across the end is a short ramp of the colour to transparent.
        float h = feather_ * 0.5f;
        Section outside{p.pos + n * hw, p.pos - n * hw, n, -n, p.color.WithAlpha(0)};
        Section inside = outside;
        inside.color = p.color;
        // Moves the transparent section h beyond the end and the coloured one h inside it, so the
        // ramp is centred on the true end.
        Vec2 back = dir * (start ? -h : h);
        outside.l += back, outside.r += back, inside.l -= back, inside.r -= back;
        if (start)
            out.insert(out.end(), {outside, inside});
        else
            out.insert(out.end(), {inside, outside});
        return;
    }
    // Each section spans the cap from side to side. At the tip both edge points coincide; they
    // then open out to the full width, where the cap meets the body.
    int segs = std::max(1, Segments(hw, 90));
    for (int k = 0; k <= segs; ++k) {
        // From the tip (phi 0) round to the side (phi 90) at the start; the other way at the end.
        float phi = 90.0f * float(start ? k : segs - k) / float(segs) * kDeg2Rad;
        Vec2 along = dir * (start ? -std::cos(phi) : std::cos(phi));
        Vec2 vl = along + n * std::sin(phi), vr = along - n * std::sin(phi);
        out.push_back({p.pos + vl * hw, p.pos + vr * hw, vl, vr, p.color});
    }
}

void DrawList::AddJoin(std::vector<Section>& out, const StrokePoint& p, Vec2 dirIn, Vec2 dirOut, float lenIn,
                       float lenOut, LineJoin join) const {
    float hw = p.width * 0.5f;
    Vec2 nIn = Perp(dirIn), nOut = Perp(dirOut);
    Vec2 m = (nIn + nOut).Normalized();
    // The cosine of half the turn; its inverse is how far the mitre point lies from the path, in
    // half widths. A right angle gives 1.41. The limit of 4 is reached at a turn of about 151
    // degrees, and sharper corners go round even when MITER was asked for.
    float cosHalf = Vec2::Dot(m, nIn);
    float miter = cosHalf > 1e-4f ? 1 / cosHalf : 1e9f;
    bool gentle = Vec2::Dot(dirIn, dirOut) > std::cos(kRoundJoinMinDegrees * kDeg2Rad);
    if ((join == LineJoin::MITER || gentle) && miter <= kMaxMiter) {
        out.push_back({p.pos + m * (miter * hw), p.pos - m * (miter * hw), m * miter, m * -miter, p.color});
        return;
    }
    // Round: the inner edge meets in a miter point, the outer edge sweeps an arc.
    float cross = Vec2::Cross(dirIn, dirOut);
    float turn = std::atan2(cross, Vec2::Dot(dirIn, dirOut)) * kRad2Deg;
    bool leftInner = cross > 0;
    // On short segments the inner miter point would overshoot them; keep it within the shorter one.
    float reach = std::min(lenIn, lenOut) / std::max(hw, 1e-3f);
    float innerMiter = std::min(miter, std::sqrt(1 + reach * reach));
    Vec2 innerDir = m * (leftInner ? innerMiter : -innerMiter);
    Vec2 inner = p.pos + innerDir * hw;
    // The arc starts at the outer edge of the incoming segment. `turn` is signed, so rotating by
    // it ends on the outer edge of the outgoing one for left and right bends alike.
    Vec2 outerStart = leftInner ? -nIn : nIn;
    int segs = std::max(1, Segments(hw, turn));
    for (int k = 0; k <= segs; ++k) {
        Vec2 v = outerStart.Rotated(turn * float(k) / float(segs));
        if (leftInner)
            out.push_back({inner, p.pos + v * hw, innerDir, v, p.color});
        else
            out.push_back({p.pos + v * hw, inner, v, innerDir, p.color});
    }
}

// Joins consecutive sections into quads. It draws up to two passes: a blended one for fringes and
// spans that are not solid, then, for large solid strokes, the cores in an overwriting batch.
void DrawList::EmitSections(const std::vector<Section>& sections, bool closed) {
    float h = feather_ * 0.5f;
    int count = int(sections.size());
    // A closed stroke has one more span, from the last section back to the first; the modulo in
    // `section` makes that wrap.
    int spans = closed ? count : count - 1;
    auto section = [&](int i) -> const Section& { return sections[size_t(i % count)]; };
    // Like a large fill, a large solid stroke overwrites where it is solid (a butt cap's fading end
    // is not); only its soft edges blend.
    auto solid = [&](int span) { return section(span).color.a >= 1 && section(span + 1).color.a >= 1; };
    float solidArea = 0;
    bool allSolid = true;
    for (int i = 0; i < spans; ++i) {
        const Section &a = section(i), &b = section(i + 1);
        if (solid(i)) solidArea += std::abs(Vec2::Cross(b.l - a.r, b.r - a.l)) * 0.5f;
        allSolid = allSolid && solid(i);
    }
    bool opaque = Tint().a >= 1 && solidArea >= kOpaqueMinPixels;
    UseTexture(0);
    // Without a fringe, and with every span solid and going to the overwriting batch, there is
    // nothing to blend.
    if (h > 0 || !opaque || !allSolid) {
        // A section is its two edge points and, with a fringe, a faded point outside each.
        int across = h > 0 ? 4 : 2;
        int first = int(vertices_.size());
        for (const Section& s : sections) {
            Color clear = s.color.WithAlpha(0);
            if (h > 0) AddVertex(s.l + s.ln * h, clear);
            AddVertex(s.l - s.ln * h, s.color);
            AddVertex(s.r - s.rn * h, s.color);
            if (h > 0) AddVertex(s.r + s.rn * h, clear);
        }
        int core = h > 0 ? 1 : 0;
        // With a fringe, each span has three bands: left fringe, core and right fringe; without
        // one, only the core. Sections share their vertices between the spans on either side.
        for (int i = 0; i < spans; ++i) {
            int a = first + across * i, b = first + across * ((i + 1) % count);
            for (int k = 0; k + 1 < across; ++k) {
                // Left to EmitSolidCores, whose own alpha test has to agree with `solid`:
                // otherwise a core would be drawn twice or not at all.
                if (opaque && k == core && solid(i)) continue;
                AddTriangle(a + k, b + k, b + k + 1);
                AddTriangle(a + k, b + k + 1, a + k + 1);
            }
        }
    }
    if (opaque) EmitSolidCores(sections, spans);
}

// The insides of a stroke's solid spans, in a batch that overwrites.
void DrawList::EmitSolidCores(const std::vector<Section>& sections, int spans) {
    float h = feather_ * 0.5f;
    UseTexture(0, true);
    for (int i = 0; i < spans; ++i) {
        const Section &a = sections[size_t(i)], &b = sections[size_t(i + 1) % sections.size()];
        if (a.color.a < 1 || b.color.a < 1) continue;
        // The same inset points as the core band of the blended pass, so core and fringes meet
        // exactly. They have to be added again, as the switch to this batch flushed the earlier
        // vertices.
        int al = AddVertex(a.l - a.ln * h, a.color), ar = AddVertex(a.r - a.rn * h, a.color);
        int bl = AddVertex(b.l - b.ln * h, b.color), br = AddVertex(b.r - b.rn * h, b.color);
        AddTriangle(al, bl, br);
        AddTriangle(al, br, ar);
    }
}

// Common path of all the strokes, on points and widths already in pixels. The order matters:
// coincident points go first, then culling, then thin lines are widened, and only then are
// sections built from the final widths.
void DrawList::StrokePixels(std::vector<StrokePoint> pts, bool closed, LineJoin join, LineCap cap) {
    DropCoincident(pts, closed, [](const StrokePoint& p) { return p.pos; });
    if (pts.size() < 2) return;
    // Two points cannot enclose anything; closing them would draw the same segment there and back.
    if (pts.size() < 3) closed = false;
    float widest = 0;
    for (const StrokePoint& p : pts) widest = std::max(widest, p.width);
    // Miter joins reach furthest out.
    if (OffOutput(pts, std::max(widest, feather_) * kMaxMiter, [](const StrokePoint& p) { return p.pos; })) return;
    // Lines thinner than the fringe keep the fringe's width and fade instead, so coverage stays right.
    for (StrokePoint& p : pts)
        if (feather_ > 0 && p.width < feather_) {
            p.color.a *= std::max(p.width, 0.0f) / feather_;
            p.width = feather_;
        }
    // A faint line goes without its soft edges (the fringe's width is kept, for thin lines' sake).
    float alpha = 0;
    for (const StrokePoint& p : pts) alpha = std::max(alpha, p.color.a);
    // AddCap and EmitSections read feather_ themselves, so a faint line sets it to 0 for the time
    // being. It is put back at the end, which means no return may be added in between.
    float feather = feather_;
    if (Faint(alpha)) feather_ = 0;
    size_t n = pts.size();
    size_t segCount = closed ? n : n - 1;
    std::vector<Vec2> dirs(segCount);
    std::vector<float> lens(segCount);
    for (size_t i = 0; i < segCount; ++i) {
        Vec2 d = pts[(i + 1) % n].pos - pts[i].pos;
        lens[i] = d.Length();
        dirs[i] = d / lens[i];
    }
    std::vector<Section> sections;
    if (closed) {
        // Every point of a closed stroke is a join, and point 0 takes its incoming direction from
        // the last segment. An open stroke has joins only between its two caps.
        for (size_t i = 0; i < n; ++i) {
            size_t prev = (i + n - 1) % n;
            AddJoin(sections, pts[i], dirs[prev], dirs[i], lens[prev], lens[i], join);
        }
    } else {
        AddCap(sections, pts[0], dirs[0], true, cap);
        for (size_t i = 1; i + 1 < n; ++i) AddJoin(sections, pts[i], dirs[i - 1], dirs[i], lens[i - 1], lens[i], join);
        AddCap(sections, pts[n - 1], dirs[n - 2], false, cap);
    }
    EmitSections(sections, closed);
    feather_ = feather;
}

void DrawList::CircleOutline(Vec2 centre, float radius, float width, Color color) {
    EllipseOutline(centre, {radius, radius}, 0, width, color);
}

// Like the other outlines, the stroke is centred on the shape's edge, with half its width on
// either side.
void DrawList::EllipseOutline(Vec2 centre, Vec2 radii, float rotation, float width, Color color) {
    StrokeLocal(EllipsePoints(centre, radii, rotation), width, color, true, LineJoin::MITER, LineCap::BUTT);
}

void DrawList::RectOutline(Vec2 centre, Vec2 size, float rotation, float width, Color color) {
    StrokeLocal(RoundedRectPoints(centre, size, 0, rotation), width, color, true, LineJoin::MITER, LineCap::BUTT);
}

void DrawList::RoundedRectOutline(Vec2 centre, Vec2 size, float cornerRadius, float rotation, float width,
                                  Color color) {
    StrokeLocal(RoundedRectPoints(centre, size, cornerRadius, rotation), width, color, true, LineJoin::MITER,
                LineCap::BUTT);
}

void DrawList::CapsuleOutline(Vec2 a, Vec2 b, float radius, float width, Color color) {
    StrokeLocal(CapsulePoints(a, b, radius), width, color, true, LineJoin::MITER, LineCap::BUTT);
}

void DrawList::PolygonOutline(const std::vector<Vec2>& points, float width, Color color) {
    StrokeLocal(points, width, color, true, LineJoin::MITER, LineCap::BUTT);
}

void DrawList::StarOutline(Vec2 centre, int points, float outerRadius, float innerRadius, float rotation, float width,
                           Color color) {
    StrokeLocal(StarPoints(centre, points, outerRadius, innerRadius, rotation), width, color, true, LineJoin::MITER,
                LineCap::BUTT);
}

void DrawList::Arc(Vec2 centre, float radius, float startDegrees, float sweepDegrees, float width, Color color,
                   LineCap cap) {
    // A full turn has no ends, so the cap is ignored and the stroke closes on itself.
    if (std::abs(sweepDegrees) >= 360) return CircleOutline(centre, radius, width, color);
    std::vector<Vec2> pts;
    ArcPoints(pts, centre, {radius, radius}, 0, startDegrees, sweepDegrees, Segments(PixelRadius(radius), sweepDegrees));
    StrokeLocal(pts, width, color, false, LineJoin::MITER, cap);
}

void DrawList::Line(Vec2 a, Vec2 b, float width, Color color, LineCap cap) {
    // When both ends fall on one pixel position, one point is left after dropping duplicates and
    // nothing is drawn, whatever the cap.
    StrokeLocal({a, b}, width, color, false, LineJoin::MITER, cap);
}

void DrawList::Polyline(const std::vector<Vec2>& points, float width, Color color, bool closed, LineJoin join,
                        LineCap cap) {
    StrokeLocal(points, width, color, closed, join, cap);
}

// ---------------------------------------------------------------- textures

void DrawList::QuadPixels(TextureId texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint) {
    // Images have no fringe, so the margin is 0. The corners have to run round the quad, because
    // both triangles share the diagonal from 0 to 2.
    if (OffOutput(std::span<const Vec2>(corners), 0, [](Vec2 p) { return p; })) return;
    UseTexture(texture);
    int first = int(vertices_.size());
    for (int i = 0; i < 4; ++i) AddVertex(corners[i], tint, uvs[i]);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void DrawList::Quad(TextureId texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint) {
    const Affine& t = Transform();
    QuadPixels(texture, {t.Apply(corners[0]), t.Apply(corners[1]), t.Apply(corners[2]), t.Apply(corners[3])}, uvs,
               tint);
}

void DrawList::Image(TextureId texture, Vec2 centre, Vec2 size, float rotation, Color tint, Vec2 uvMin, Vec2 uvMax) {
    // Built in pixels like text, so an image reads the right way round whichever way the units' y axis points.
    const Affine& t = Transform();
    // Only the length of the transformed height is used; its direction is always a quarter turn
    // from `across`. The image therefore stays an unmirrored rectangle even under a transform that
    // flips or skews.
    Vec2 across = t.ApplyVector(Vec2::FromAngle(rotation) * size.x);
    float height = t.ApplyVector(Vec2::FromAngle(rotation + 90) * size.y).Length();
    Vec2 down = Perp(across.Normalized()) * height;
    Vec2 topLeft = t.Apply(centre) - across * 0.5f - down * 0.5f;
    QuadPixels(texture, {topLeft, topLeft + across, topLeft + across + down, topLeft + down},
               {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}}, tint);
}

// ---------------------------------------------------------------- text

void DrawList::WrapLines(const std::string& utf8, int pixelSize, float wrapPixels, std::vector<std::string>& out) const {
    // Each newline ends a paragraph, and each paragraph gives at least one line, so "a\n" yields
    // "a" and an empty line that still takes up height.
    size_t start = 0;
    while (true) {
        size_t end = utf8.find('\n', start);
        std::string para = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrapPixels <= 0 || !fonts_) {
            out.push_back(para);
        } else {
            std::string line;
            size_t pos = 0;
            // Greedy: words join the line while it fits. If "one two" fits but "one two three"
            // does not, the lines are "one two" and "three", and the space at the break is
            // dropped. A pos equal to the size is allowed, for a paragraph that is empty or ends
            // in a space.
            while (pos <= para.size()) {
                size_t space = para.find(' ', pos);
                std::string word = para.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
                std::string candidate = line.empty() ? word : line + " " + word;
                // A first word is taken without measuring, so one that is wider than the limit
                // stays whole on its own line and the loop cannot stall.
                if (line.empty() || fonts_->Measure(candidate, pixelSize).x <= wrapPixels) {
                    line = candidate;
                } else {
                    out.push_back(line);
                    line = word;
                }
                if (space == std::string::npos) break;
                pos = space + 1;
            }
            out.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

Vec2 DrawList::MeasureText(const std::string& utf8, const TextStyle& style) const {
    float scale = PixelScale();
    // Fonts are measured at the whole pixel size that drawing uses, and the result is divided by
    // the scale to get back to list units.
    int px = std::max(1, int(std::lround(style.size * scale)));
    std::vector<std::string> lines;
    WrapLines(utf8, px, style.wrapWidth * scale, lines);
    if (!fonts_) {
        // Headless: a fair guess for a rounded sans-serif, so layouts still work.
        size_t longest = 0;
        for (auto& l : lines) longest = std::max(longest, Utf8Length(l));
        // Already in list units, so no division by the scale. "Hello" at size 20 gives a width of
        // 55 and, with a line spacing of 1, a height of 25. Without fonts the lines are split at
        // newlines only.
        return {0.55f * style.size * float(longest), 1.25f * style.size * style.lineSpacing * float(lines.size())};
    }
    float width = 0;
    for (auto& l : lines) width = std::max(width, fonts_->Measure(l, px).x);
    float lineHeight = fonts_->Measure("", px).y * style.lineSpacing;
    return Vec2{width, lineHeight * float(lines.size())} / scale;
}

void DrawList::TextPass(const std::vector<std::string>& lines, const std::vector<float>& widths, int pixelSize,
                        int outlinePx, Vec2 origin, Vec2 right, Vec2 down, float lineHeight, TextAlign align,
                        Color color) {
    // `right` has unit length, so this holds within about 0.8 degrees of a quarter turn.
    bool upright = std::abs(right.x) > 0.9999f || std::abs(right.y) > 0.9999f;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Skipped, but i still counts it, so the lines below keep their place.
        if (lines[i].empty()) continue;
        float x = align == TextAlign::LEFT ? 0 : align == TextAlign::CENTER ? -widths[i] * 0.5f : -widths[i];
        // Shifted by the outline's width to the left and up, so the outlined text surrounds the
        // plain text drawn from the same origin.
        Vec2 topLeft = origin + right * (x - float(outlinePx)) + down * (float(i) * lineHeight - float(outlinePx));
        // A line off the output is never rasterised; its box is a guess, so with a margin of a line's size.
        Vec2 guess[2] = {topLeft, topLeft + right * (widths[i] + 2.0f * float(outlinePx))};
        if (OffOutput(std::span<const Vec2>(guess), 2.0f * float(pixelSize + outlinePx), [](Vec2 p) { return p; }))
            continue;
        TextLine tl = fonts_->Line(lines[i], pixelSize, outlinePx);
        if (!tl.texture) continue;
        // Axis-aligned text lands on whole pixels, so the glyphs map 1:1 and stay sharp.
        if (upright) topLeft = {std::round(topLeft.x), std::round(topLeft.y)};
        Vec2 w = right * tl.size.x, h = down * tl.size.y;
        QuadPixels(tl.texture, {topLeft, topLeft + w, topLeft + w + h, topLeft + h},
                   {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, color);
    }
}

void DrawList::Text(const std::string& utf8, Vec2 pos, float rotation, const TextStyle& style) {
    if (!fonts_ || utf8.empty()) return;
    const Affine& t = Transform();
    // The scale is the length of a transformed unit vector along the text. Where the transform
    // scales evenly, this equals the PixelScale that MeasureText uses.
    Vec2 along = t.ApplyVector(Vec2::FromAngle(rotation));
    float scale = along.Length();
    if (scale <= 0) return;
    Vec2 right = along / scale;
    Vec2 down{-right.y, right.x};  // in pixels (y down), so text is never mirrored
    int px = std::max(1, int(std::lround(style.size * scale)));
    std::vector<std::string> lines;
    WrapLines(utf8, px, style.wrapWidth * scale, lines);
    std::vector<float> widths;
    for (auto& l : lines) widths.push_back(fonts_->Measure(l, px).x);
    float lineHeight = fonts_->Measure("", px).y * style.lineSpacing;
    float block = lineHeight * float(lines.size());
    // Distance from `pos` to the top of the block: three lines of 20 pixels make 60, so MIDDLE
    // starts 30 pixels above.
    float top = style.valign == TextVAlign::TOP ? 0 : style.valign == TextVAlign::MIDDLE ? -block * 0.5f : -block;
    Vec2 origin = t.Apply(pos) + down * top;
    // Any outline asked for is at least one pixel: a width of 0.2 at scale 2 would otherwise round
    // to 0 and vanish.
    int outlinePx = style.outlineWidth > 0 ? std::max(1, int(std::lround(style.outlineWidth * scale))) : 0;

    // Passes go from back to front: shadow, outline, then the letters on top. The shadow is drawn
    // with the outline's width as well, so that it matches the full silhouette.
    if (style.shadowOffset.SqrLength() > 0)
        TextPass(lines, widths, px, outlinePx, origin + t.ApplyVector(style.shadowOffset), right, down, lineHeight,
                 style.align, style.shadowColor);
    if (outlinePx > 0)
        TextPass(lines, widths, px, outlinePx, origin, right, down, lineHeight, style.align, style.outlineColor);
    TextPass(lines, widths, px, 0, origin, right, down, lineHeight, style.align, style.color);
}

}  // namespace cp
