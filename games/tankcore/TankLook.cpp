/*
 * Draws a tank from simple shapes, with its front along positive x. BuildBody stacks tracks, hull
 * and seat mark as three renderers, so the hull can be recoloured without touching the other two,
 * and returns the hull for that purpose. AddLights hangs the glows on the tank object it is given,
 * apart from the body renderers.
 */
#include "games/tankcore/TankLook.h"

#include "platform/draw/Glow.h"
#include "platform/core/Object.h"
#include "platform/base/SeatStyle.h"
#include "platform/draw/ShapeRenderer.h"

namespace cp {

namespace {

// The hull shapes use only white and greys; the seat's colour comes from the renderer's color set
// in BuildBody.
const Color kPaint = Color::White();
const Color kPaintShade = Color::Hex(0xC4C4C4);
const Color kPaintEdge = Color::Hex(0x6A6A6A);
const Color kTrack = Color::Hex(0x262B42);
const Color kTrackTread = Color::Hex(0x474E70);

ShapeRenderer* AddRenderer(Object& parent, const char* name, int order) {
    auto* r = parent.CreateChild(name)->AddComponent<ShapeRenderer>();
    r->sortingLayer = TankLook::kTankLayer;
    r->order = order;
    return r;
}

// Makes two mirrored tracks at y and -y, each with five treads a fifth of the length apart. For
// length 0.9 the treads sit at -0.36, -0.18, 0, 0.18 and 0.36.
Picture Tracks(float length, float width, float y) {
    Picture p;
    for (float side : {-1.0f, 1.0f}) {
        p.shapes.push_back(Shape::RoundedRect({length, width}, width * 0.45f, kTrack).At({0, side * y}));
        for (int i = 0; i < 5; ++i)
            p.shapes.push_back(
                Shape::Rect({0.05f, width * 0.7f}, kTrackTread).At({-length * 0.4f + i * length * 0.2f, side * y}));
    }
    return p;
}

Picture TrackedHull() {
    return {Shape::RoundedRect({0.74f, 0.5f}, 0.1f, kPaint).Gradient(kPaintShade).Outline(kPaintEdge, 0.05f),
            Shape::Capsule({0.5f, 0.13f}, kPaint).Gradient(kPaintShade).Outline(kPaintEdge, 0.04f).At({0.27f, 0}),
            Shape::Circle(0.2f, kPaint).RadialGradient(kPaintShade).Outline(kPaintEdge, 0.05f).At({-0.04f, 0})};
}

Picture RoundHull() {
    return {Shape::Capsule({0.42f, 0.17f}, kPaint).Gradient(kPaintShade).Outline(kPaintEdge, 0.04f).At({0.25f, 0}),
            Shape::Circle(0.11f, kPaint).Outline(kPaintEdge, 0.04f).At({0.44f, 0}),
            Shape::Circle(0.34f, kPaint).RadialGradient(kPaintShade).Outline(kPaintEdge, 0.05f),
            Shape::Circle(0.2f, kPaint).Outline(kPaintShade, 0.04f).At({-0.02f, 0})};
}

}  // namespace

// The factors on r set each outline's extent, so r is a true radius only for the circle. With r
// 0.1 the triangle's tip lies at 0.115 and the square's side is 0.17.
Shape TankLook::Mark(int seat, float r, Color fill) {
    switch (SeatStyle::Of(seat).mark) {
        case SeatStyle::Mark::CIRCLE:
            return Shape::Circle(r, fill);
        case SeatStyle::Mark::TRIANGLE:
            return Shape::Polygon({{r * 1.15f, 0}, {-r * 0.7f, r * 1.05f}, {-r * 0.7f, -r * 1.05f}}, fill);
        case SeatStyle::Mark::SQUARE:
            return Shape::RoundedRect({r * 1.7f, r * 1.7f}, r * 0.25f, fill);
        case SeatStyle::Mark::DIAMOND:
            return Shape::Polygon({{r * 1.25f, 0}, {0, r * 1.05f}, {-r * 1.25f, 0}, {0, -r * 1.05f}}, fill);
    }
    // Reached only if the style holds a value outside the four cases; the circle keeps a valid
    // shape coming back.
    return Shape::Circle(r, fill);
}

ShapeRenderer* TankLook::BuildBody(Object& body, int seat, Build build) {
    const SeatStyle& style = SeatStyle::Of(seat);
    auto* tracks = AddRenderer(body, "Tracks", 0);
    tracks->shadow = true;
    auto* hull = AddRenderer(body, "Hull", 1);
    hull->color = style.color;
    auto* mark = AddRenderer(body, "Mark", 2);
    if (build == Build::TRACKED) {
        tracks->picture = Tracks(0.9f, 0.2f, 0.27f);
        hull->picture = TrackedHull();
        // The offset matches the small turret circle in TrackedHull, so the mark sits at its
        // centre; the round build does the same with -0.02.
        mark->SetShape(Mark(seat, 0.09f, Color::White()).At({-0.04f, 0}));
    } else {
        tracks->picture = Tracks(0.56f, 0.16f, 0.31f);
        hull->picture = RoundHull();
        mark->SetShape(Mark(seat, 0.1f, Color::White()).At({-0.02f, 0}));
    }
    // Needs the mark's shape to be set already, as it edits the first entry of the picture.
    mark->picture.shapes[0].Outline(style.dark, 0.03f);
    return hull;
}

void TankLook::AddLights(Object& tank, int seat) {
    auto* floorGlow = tank.CreateChild("Seat light")->AddComponent<Glow>();
    // Ten layers under the tank, while the headlights below go one layer above it.
    floorGlow->sortingLayer = kTankLayer - 10;
    floorGlow->radius = 1.1f;
    floorGlow->color = SeatStyle::Of(seat).light.WithAlpha(0.22f);
    for (float side : {-1.0f, 1.0f}) {
        Object* lamp = tank.CreateChild("Headlight");
        lamp->SetLocalPosition({0.5f, side * 0.2f});
        auto* glow = lamp->AddComponent<Glow>();
        glow->sortingLayer = kTankLayer + 1;
        glow->radius = 0.55f;
        glow->color = Color::Hex(0xFFF4D6, 0.35f);
    }
}

}  // namespace cp
