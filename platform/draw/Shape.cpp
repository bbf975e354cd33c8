#include "platform/draw/Shape.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/DrawList.h"

namespace cp {

namespace {

constexpr float kOutlineDarken = 0.15f;
// Up to this half-size on screen, in pixels, an opaque outline is cheaper drawn as the shape grown
// under the fill shrunk (two soft edges) than stroked over the fill (three strips); past it the
// hidden inside of the grown shape costs more than the strip it saves.
constexpr float kUnderlayMaxInradiusPx = 48;

Shape Make(ShapeKind kind, Color fill) {
    Shape s;
    s.kind = kind;
    s.fill = fill;
    return s;
}

}  // namespace

Shape Shape::Circle(float radius, Color fill) {
    Shape s = Make(ShapeKind::CIRCLE, fill);
    s.radius = radius;
    return s;
}

Shape Shape::Ellipse(Vec2 size, Color fill) {
    Shape s = Make(ShapeKind::ELLIPSE, fill);
    s.size = size;
    return s;
}

Shape Shape::Rect(Vec2 size, Color fill) {
    Shape s = Make(ShapeKind::RECT, fill);
    s.size = size;
    return s;
}

Shape Shape::RoundedRect(Vec2 size, float cornerRadius, Color fill) {
    Shape s = Make(ShapeKind::ROUNDED_RECT, fill);
    s.size = size;
    s.radius = cornerRadius;
    return s;
}

Shape Shape::Capsule(Vec2 size, Color fill) {
    Shape s = Make(ShapeKind::CAPSULE, fill);
    s.size = size;
    return s;
}

Shape Shape::Polygon(std::vector<Vec2> vertices, Color fill) {
    Shape s = Make(ShapeKind::POLYGON, fill);
    s.vertices = std::move(vertices);
    return s;
}

Shape Shape::Star(int points, float outerRadius, float innerRadius, Color fill) {
    Shape s = Make(ShapeKind::STAR, fill);
    s.points = points;
    s.radius = outerRadius;
    s.innerRadius = innerRadius;
    return s;
}

Shape Shape::Ring(float outerRadius, float innerRadius, Color fill) {
    Shape s = Make(ShapeKind::RING, fill);
    s.radius = outerRadius;
    s.innerRadius = innerRadius;
    return s;
}

Shape Shape::Pie(float radius, float startAngle, float sweep, Color fill) {
    Shape s = Make(ShapeKind::PIE, fill);
    s.radius = radius;
    s.startAngle = startAngle;
    s.sweep = sweep;
    return s;
}

Shape& Shape::At(Vec2 where, float degrees) {
    offset = where;
    rotation = degrees;
    return *this;
}

Shape& Shape::Outline(Color color, float width) {
    outline = color;
    outlineWidth = width;
    return *this;
}

Shape& Shape::Outlined(float width) { return Outline(fill.Darker(kOutlineDarken), width); }

Shape& Shape::Gradient(Color to, float angle) {
    gradient = GradientKind::LINEAR;
    gradientColor = to;
    gradientAngle = angle;
    return *this;
}

Shape& Shape::RadialGradient(Color rim) {
    gradient = GradientKind::RADIAL;
    gradientColor = rim;
    return *this;
}

float Shape::Extent(Vec2 dir) const {
    switch (kind) {
        case ShapeKind::CIRCLE:
        case ShapeKind::STAR:
        case ShapeKind::RING:
        case ShapeKind::PIE:
            return radius;
        case ShapeKind::POLYGON: {
            float best = 0;
            for (Vec2 v : vertices) best = std::max(best, Vec2::Dot(v, dir));
            return best;
        }
        default:
            return std::abs(dir.x) * size.x * 0.5f + std::abs(dir.y) * size.y * 0.5f;
    }
}

void Shape::DrawFill(DrawList& list, const Paint& paint) const {
    switch (kind) {
        case ShapeKind::CIRCLE:
            list.Circle({}, radius, paint);
            break;
        case ShapeKind::ELLIPSE:
            list.Ellipse({}, size * 0.5f, 0, paint);
            break;
        case ShapeKind::RECT:
            list.Rect({}, size, 0, paint);
            break;
        case ShapeKind::ROUNDED_RECT:
            list.RoundedRect({}, size, radius, 0, paint);
            break;
        case ShapeKind::CAPSULE:
            list.Capsule(-CapsuleHalf(), CapsuleHalf(), size.y * 0.5f, paint);
            break;
        case ShapeKind::POLYGON:
            list.Polygon(vertices, paint);
            break;
        case ShapeKind::STAR:
            list.Star({}, points, radius, innerRadius, 0, paint);
            break;
        case ShapeKind::RING:
            list.Ring({}, innerRadius, radius, paint.color);
            break;
        case ShapeKind::PIE:
            list.Pie({}, radius, startAngle, sweep, paint);
            break;
    }
}

void Shape::DrawOutline(DrawList& list, Color line) const {
    switch (kind) {
        case ShapeKind::CIRCLE:
            list.CircleOutline({}, radius, outlineWidth, line);
            break;
        case ShapeKind::ELLIPSE:
            list.EllipseOutline({}, size * 0.5f, 0, outlineWidth, line);
            break;
        case ShapeKind::RECT:
            list.RectOutline({}, size, 0, outlineWidth, line);
            break;
        case ShapeKind::ROUNDED_RECT:
            list.RoundedRectOutline({}, size, radius, 0, outlineWidth, line);
            break;
        case ShapeKind::CAPSULE:
            list.CapsuleOutline(-CapsuleHalf(), CapsuleHalf(), size.y * 0.5f, outlineWidth, line);
            break;
        case ShapeKind::POLYGON:
            list.PolygonOutline(vertices, outlineWidth, line);
            break;
        case ShapeKind::STAR:
            list.StarOutline({}, points, radius, innerRadius, 0, outlineWidth, line);
            break;
        case ShapeKind::RING:
            list.CircleOutline({}, radius, outlineWidth, line);
            list.CircleOutline({}, innerRadius, outlineWidth, line);
            break;
        case ShapeKind::PIE:
            break;
    }
}

Vec2 Shape::CapsuleHalf() const { return {std::max(0.0f, (size.x - size.y) * 0.5f), 0}; }

Paint Shape::FillPaint() const {
    if (gradient == GradientKind::LINEAR) {
        // Gradients are set in the shape's own frame, so they turn with it.
        Vec2 dir = Vec2::FromAngle(gradientAngle);
        float reach = Extent(dir);
        return Paint::Linear(dir * -reach, fill, dir * reach, gradientColor);
    }
    if (gradient == GradientKind::RADIAL)
        return Paint::Radial({}, std::max(radius, std::max(size.x, size.y) * 0.5f), fill, gradientColor);
    return Paint(fill);
}

bool Shape::OutlineAsUnderlay(const DrawList& list, const Paint& paint) const {
    float inradius = 0;
    switch (kind) {
        case ShapeKind::CIRCLE:
            inradius = radius;
            break;
        case ShapeKind::ELLIPSE:
        case ShapeKind::RECT:
        case ShapeKind::ROUNDED_RECT:
        case ShapeKind::CAPSULE:
            inradius = std::min(size.x, size.y) * 0.5f;
            break;
        default:  // concave or holed: moving their edges could fold them over
            return false;
    }
    return outline.a >= 1 && paint.color.a >= 1 && paint.color2.a >= 1 && list.Tint().a >= 1 &&
           outlineWidth * list.PixelScale() >= list.Feather() && outlineWidth < inradius &&
           inradius * list.PixelScale() <= kUnderlayMaxInradiusPx;
}

// An opaque outline on an opaque shape is the shape grown by half the outline in the outline's
// colour with the fill shrunk as much on top: two soft edges, where a stroke over the fill needs
// three strips of them, each a pass of a tile rasteriser along the whole rim.
void Shape::Draw(DrawList& list) const {
    Paint paint = FillPaint();
    bool outlined = outlineWidth > 0 && outline.a > 0;
    list.PushTransform(Affine::TRS(offset, rotation, {1, 1}));
    if (outlined && OutlineAsUnderlay(list, paint)) {
        float half = outlineWidth * 0.5f * list.PixelScale();
        float outset = list.SetOutset(half);
        DrawFill(list, Paint(outline));
        list.SetOutset(-half);
        DrawFill(list, paint);
        list.SetOutset(outset);
    } else {
        // An opaque outline at least a fringe wide lies over the fill's soft edge: the fill goes without one.
        bool edgeHidden = outlined && kind != ShapeKind::RING && kind != ShapeKind::PIE && outline.a >= 1 &&
                          list.Tint().a >= 1 && outlineWidth * list.PixelScale() >= list.Feather();
        float feather = list.SetFeather(edgeHidden ? 0 : list.Feather());
        DrawFill(list, paint);
        list.SetFeather(feather);
        if (outlined) DrawOutline(list, outline);
    }
    list.PopTransform();
}

// One flat fill out to the outline's outer edge: drawing fill and outline apart would darken a
// translucent shadow twice where they overlap, and cost three more soft edges.
void Shape::DrawSilhouette(DrawList& list, Color color) const {
    float grow = outlineWidth > 0 && kind != ShapeKind::PIE ? outlineWidth * 0.5f : 0;
    list.PushTransform(Affine::TRS(offset, rotation, {1, 1}));
    if (kind == ShapeKind::RING) {
        list.Ring({}, std::max(0.0f, innerRadius - grow), radius + grow, color);
    } else {
        float outset = list.SetOutset(grow * list.PixelScale());
        DrawFill(list, Paint(color));
        list.SetOutset(outset);
    }
    list.PopTransform();
}

}  // namespace cp
