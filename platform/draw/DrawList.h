#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Affine.h"
#include "platform/base/Color.h"
#include "platform/draw/Paint.h"
#include "platform/draw/RenderBackend.h"
#include "platform/draw/TextStyle.h"
#include "platform/base/Vec2.h"

namespace cp {

class FontService;

enum class LineJoin { ROUND, MITER };
enum class LineCap { ROUND, BUTT };

// One point of a stroke whose width and colour vary along it (trails).
struct StrokePoint {
    Vec2 pos;
    float width = 0;
    Color color;
};

// Immediate-mode drawing: shapes are tessellated into triangles in output
// pixels and queued for the backend, in the order they were drawn.
//
// Coordinates are in "list units": SetView gives the map from units to
// pixels (world units through the camera, overlay units for the UI), and
// PushTransform nests local spaces inside (an object's pose). Angles are in
// degrees, counter-clockwise in the units' own axes. Every filled or stroked
// edge gets a soft fringe `Feather()` pixels wide that fades to transparent,
// which anti-aliases at the default of 1 px and softens shadows when wider.
// Curves get as many segments as their size on screen needs.
class DrawList {
public:
    explicit DrawList(RenderBackend& backend, FontService* fonts = nullptr);
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    RenderBackend& backend() const { return backend_; }
    FontService* fonts() const { return fonts_; }

    // ---------------------------------------------------------------- state
    // Starts a new space; the transform and tint stacks are reset.
    void SetView(const Affine& unitsToPixels);
    const Affine& Transform() const { return transforms_.back(); }
    // Later shapes are given in `local` units, placed inside the current ones.
    void PushTransform(const Affine& local);
    void PopTransform();
    // Multiplies every colour drawn (an object's tint and fade).
    void PushTint(Color tint);
    void PopTint();
    Color Tint() const { return tints_.back(); }
    // Width in output pixels of the fading edge; returns the previous width.
    float SetFeather(float pixels);
    float Feather() const { return feather_; }
    // Later fills grow outwards by this many output pixels (shrink when negative), each edge moved
    // along its normal; returns the previous amount. Outlines and lines are not affected.
    float SetOutset(float pixels) { return std::exchange(outset_, pixels); }
    // Output pixels per list unit under the current transform.
    float PixelScale() const;

    // ---------------------------------------------------------------- filled shapes
    void Circle(Vec2 centre, float radius, const Paint& fill);
    void Ellipse(Vec2 centre, Vec2 radii, float rotation, const Paint& fill);
    void Rect(Vec2 centre, Vec2 size, float rotation, const Paint& fill);
    void RoundedRect(Vec2 centre, Vec2 size, float cornerRadius, float rotation, const Paint& fill);
    // A stadium: the segment a-b swept by a disc of `radius`.
    void Capsule(Vec2 a, Vec2 b, float radius, const Paint& fill);
    // Any simple polygon, either winding, convex or not.
    void Polygon(const std::vector<Vec2>& points, const Paint& fill);
    // `points` tips, the first pointing along `rotation` + 90 (up when 0).
    void Star(Vec2 centre, int points, float outerRadius, float innerRadius, float rotation, const Paint& fill);
    void Ring(Vec2 centre, float innerRadius, float outerRadius, Color color);
    // A filled circular sector (radial fill amounts, pie timers).
    void Pie(Vec2 centre, float radius, float startDegrees, float sweepDegrees, const Paint& fill);
    // A soft light: `color` at the centre fading smoothly to transparent at `radius` (a textured quad).
    void Glow(Vec2 centre, float radius, Color color);

    // ---------------------------------------------------------------- outlines (centred on the edge)
    void CircleOutline(Vec2 centre, float radius, float width, Color color);
    void EllipseOutline(Vec2 centre, Vec2 radii, float rotation, float width, Color color);
    void RectOutline(Vec2 centre, Vec2 size, float rotation, float width, Color color);
    void RoundedRectOutline(Vec2 centre, Vec2 size, float cornerRadius, float rotation, float width, Color color);
    void CapsuleOutline(Vec2 a, Vec2 b, float radius, float width, Color color);
    void PolygonOutline(const std::vector<Vec2>& points, float width, Color color);
    void StarOutline(Vec2 centre, int points, float outerRadius, float innerRadius, float rotation, float width,
                     Color color);
    void Arc(Vec2 centre, float radius, float startDegrees, float sweepDegrees, float width, Color color,
             LineCap cap = LineCap::ROUND);

    // ---------------------------------------------------------------- lines
    void Line(Vec2 a, Vec2 b, float width, Color color, LineCap cap = LineCap::ROUND);
    void Polyline(const std::vector<Vec2>& points, float width, Color color, bool closed = false,
                  LineJoin join = LineJoin::ROUND, LineCap cap = LineCap::ROUND);
    // A line whose width and colour change from point to point.
    void Stroke(const std::vector<StrokePoint>& points, bool closed = false, LineJoin join = LineJoin::ROUND,
                LineCap cap = LineCap::ROUND);

    // ---------------------------------------------------------------- textures
    // A textured rectangle; uvMin/uvMax pick the part of the texture shown (v
    // grows down the picture). Like text, it is never mirrored.
    void Image(TextureId texture, Vec2 centre, Vec2 size, float rotation, Color tint = Color::White(),
               Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    // Corners in list units and their texture coordinates, in order around the quad.
    void Quad(TextureId texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint = Color::White());

    // ---------------------------------------------------------------- text
    // `pos` is the anchor the alignment refers to; the text turns about it.
    // Glyphs are rasterised at their size on screen and never mirrored.
    void Text(const std::string& utf8, Vec2 pos, float rotation, const TextStyle& style);
    // Size of the text block in list units, unturned.
    Vec2 MeasureText(const std::string& utf8, const TextStyle& style) const;

    // ---------------------------------------------------------------- output
    // Hands everything queued to the backend (done by itself when the texture changes).
    void Flush();

private:
    struct Section;

    int AddVertex(Vec2 pixel, Color color, Vec2 uv = {});
    void AddTriangle(int a, int b, int c);
    void UseTexture(TextureId texture, bool opaque = false);
    template <class Points, class Pos>
    bool OffOutput(const Points& points, float margin, Pos pos) const;
    TextureId GlowTexture(float pixelDiameter);
    void QuadPixels(TextureId texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint);
    int Segments(float pixelRadius, float sweepDegrees = 360) const;
    // Whether a shape this opaque (before the tint) is drawn without soft edges.
    bool Faint(float alpha) const;
    float PixelRadius(float radius) const;

    void ArcPoints(std::vector<Vec2>& out, Vec2 centre, Vec2 radii, float rotation, float startDegrees,
                   float sweepDegrees, int segments) const;
    std::vector<Vec2> EllipsePoints(Vec2 centre, Vec2 radii, float rotation) const;
    std::vector<Vec2> RoundedRectPoints(Vec2 centre, Vec2 size, float cornerRadius, float rotation) const;
    std::vector<Vec2> CapsulePoints(Vec2 a, Vec2 b, float radius) const;
    static std::vector<Vec2> StarPoints(Vec2 centre, int points, float outerRadius, float innerRadius,
                                        float rotation);

    enum class Fan { CENTRE, FIRST_POINT, EAR_CLIP, SHORTEST_EARS };
    void ShortestEars(const std::vector<int>& ring);
    // Fills a polygon given in list units: interior triangles plus the feathered fringe.
    void FillLocal(const std::vector<Vec2>& local, const Paint& fill, Fan fan);
    void StrokeLocal(const std::vector<Vec2>& local, float width, Color color, bool closed, LineJoin join,
                     LineCap cap);
    void StrokePixels(std::vector<StrokePoint> pts, bool closed, LineJoin join, LineCap cap);
    void AddCap(std::vector<Section>& out, const StrokePoint& p, Vec2 dir, bool start, LineCap cap) const;
    void AddJoin(std::vector<Section>& out, const StrokePoint& p, Vec2 dirIn, Vec2 dirOut, float lenIn, float lenOut,
                 LineJoin join) const;
    void EmitSections(const std::vector<Section>& sections, bool closed);
    void EmitSolidCores(const std::vector<Section>& sections, int spans);

    void WrapLines(const std::string& utf8, int pixelSize, float wrapPixels, std::vector<std::string>& out) const;
    void TextPass(const std::vector<std::string>& lines, const std::vector<float>& widths, int pixelSize,
                  int outlinePx, Vec2 origin, Vec2 right, Vec2 down, float lineHeight, TextAlign align,
                  Color color);

    RenderBackend& backend_;
    FontService* fonts_;
    std::vector<Affine> transforms_;
    std::vector<Color> tints_;
    float feather_ = 1;
    float outset_ = 0;
    Vec2 output_;  // the backend's output size, in pixels
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    TextureId texture_ = 0;
    bool opaque_ = false;  // the queued triangles are untextured and fully opaque
    std::map<int, TextureId> glowTextures_;  // by texels across
};

}  // namespace cp
