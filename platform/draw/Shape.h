#pragma once
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

namespace cp {

class DrawList;
struct Paint;

enum class ShapeKind { CIRCLE, ELLIPSE, RECT, ROUNDED_RECT, CAPSULE, POLYGON, STAR, RING, PIE };
enum class GradientKind { NONE, LINEAR, RADIAL };

// One flat shape of a picture, in the picture's units, with its fill,
// optional gradient and outline. Built with the named constructors and the
// chained setters: Shape::Circle(0.5f, red).Outlined(0.06f).At({0, 1}).
struct Shape {
    ShapeKind kind = ShapeKind::CIRCLE;
    Vec2 offset;         // where the shape sits in the picture
    float rotation = 0;  // degrees, about `offset`
    Vec2 size{1, 1};     // ellipse, rect, rounded rect: full size; capsule: length along x by thickness
    float radius = 0.5f;  // circle, star, ring, pie; the corners of a rounded rect
    float innerRadius = 0.25f;  // star valleys, the hole of a ring
    int points = 5;             // star tips
    float startAngle = 0, sweep = 360;  // pie
    std::vector<Vec2> vertices;         // polygon

    Color fill = Color::White();
    GradientKind gradient = GradientKind::NONE;
    Color gradientColor;  // linear: the far side; radial: the rim
    float gradientAngle = -90;  // linear: from `fill` towards `gradientColor` (down by default)
    Color outline = Color::Clear();
    float outlineWidth = 0;

    static Shape Circle(float radius, Color fill);
    static Shape Ellipse(Vec2 size, Color fill);
    static Shape Rect(Vec2 size, Color fill);
    static Shape RoundedRect(Vec2 size, float cornerRadius, Color fill);
    static Shape Capsule(Vec2 size, Color fill);
    static Shape Polygon(std::vector<Vec2> vertices, Color fill);
    static Shape Star(int points, float outerRadius, float innerRadius, Color fill);
    static Shape Ring(float outerRadius, float innerRadius, Color fill);
    static Shape Pie(float radius, float startAngle, float sweep, Color fill);

    Shape& At(Vec2 where, float degrees = 0);
    Shape& Outline(Color color, float width);
    // The house outline: the fill 15 % darker.
    Shape& Outlined(float width);
    Shape& Gradient(Color to, float angle = -90);
    Shape& RadialGradient(Color rim);

    // Draws at `offset` in the list's current units.
    void Draw(DrawList& list) const;
    // What the shape and its outline cover, flat in one colour (shadows).
    void DrawSilhouette(DrawList& list, Color color) const;
    // How far the shape reaches from its centre along a unit direction.
    float Extent(Vec2 dir) const;

private:
    Paint FillPaint() const;
    void DrawFill(DrawList& list, const Paint& paint) const;
    // Whether the outline can be drawn as this fill grown by half its width, under the fill shrunk as much.
    bool OutlineAsUnderlay(const DrawList& list, const Paint& paint) const;
    void DrawOutline(DrawList& list, Color line) const;
    // The capsule's end centres lie at plus and minus this.
    Vec2 CapsuleHalf() const;
};

}  // namespace cp
