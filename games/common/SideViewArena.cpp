/*
 * Builds a closed box for side-view games: a painted backdrop, then floor, ceiling and two walls
 * as solid pieces under one root. Build works from kFloorY and kWallX, which give the inner faces,
 * so each piece's centre is moved outwards by half its thickness. The colliders are thicker than
 * the pictures, with the extra part wholly outside the play space.
 */
#include "games/common/SideViewArena.h"

#include "games/common/TablePieces.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/physics/BoxCollider.h"

namespace cp {

namespace {

// The visible world of the letterboxed camera.
constexpr float kHalfWidth = 8.9f, kHalfHeight = 5;
constexpr float kSlabDepth = 1.4f;  // reaches past the screen edge
constexpr float kWallWidth = 0.5f;
// Unseen thickness behind every wall and slab, off the screen: even a piece
// flung at speed cannot pass through in one physics step.
constexpr float kBacking = 4;
constexpr PhysicsMaterial kSurface{0.6f, 0};

}  // namespace

void SideViewArena::Build(Object& root, const Style& style) {
    Object* backdrop = TablePieces::Place(root, "Backdrop", {});
    // Two half-screen panels meet at y = 0 with opposite gradient angles, so the colour runs from
    // the middle out to both edges.
    Picture sky{Shape::Rect({2 * kHalfWidth, kHalfHeight}, style.sky).Gradient(style.skyFar, 90).At({0, kHalfHeight / 2}),
                Shape::Rect({2 * kHalfWidth, kHalfHeight}, style.sky).Gradient(style.skyFar, -90).At({0, -kHalfHeight / 2})};
    // Faint upright lines, so hops and falls read against the backdrop.
    for (int i = -6; i <= 6; ++i)
        sky.shapes.push_back(Shape::Rect({0.04f, -2 * kFloorY}, Color::White().WithAlpha(0.035f)).At({1.2f * float(i), 0}));
    sky.shapes.push_back(Shape::Rect({2 * kWallX, 0.05f}, Color::White().WithAlpha(0.05f)));
    TablePieces::Paint(*backdrop, kBackdropLayer, std::move(sky));

    // The floor's centre lands at -3.75 - 0.7 = -4.45, which puts its top at -3.75 and its bottom
    // at -5.15, just below the visible edge at -5.
    BuildSlab(root, "Floor", kFloorY - kSlabDepth / 2, true, style);
    BuildSlab(root, "Ceiling", -kFloorY + kSlabDepth / 2, false, style);
    BuildWall(root, "Left", -kWallX - kWallWidth / 2, style);
    BuildWall(root, "Right", kWallX + kWallWidth / 2, style);
}

void SideViewArena::BuildSlab(Object& root, const char* name, float y, bool floor, const Style& style) {
    Object* slab = TablePieces::Place(root, name, {0, y});
    slab->tag = kGroundTag;
    slab->layer = kArenaLayer;
    Vec2 size{2 * kWallX + 2 * kWallWidth, kSlabDepth};
    // The backing adds 4 to the height and the offset shifts the box outwards by half of that, so
    // the inner face stays level with the picture: for the floor, 5.4 / 2 - 2 = 0.7, the same as
    // 1.4 / 2.
    auto* solid = slab->AddComponent<BoxCollider>(size + Vec2{2 * kBacking, kBacking});
    solid->SetOffset({0, floor ? -kBacking / 2 : kBacking / 2});
    solid->SetMaterial(kSurface);
    float rim = floor ? kSlabDepth / 2 - 0.04f : -kSlabDepth / 2 + 0.04f;
    TablePieces::Paint(*slab, kArenaLayer,
                       Picture{Shape::Rect(size, style.slab).Gradient(style.slabEdge, floor ? -90.0f : 90.0f),
                               Shape::Rect({size.x, 0.08f}, style.lit).At({0, rim})});
}

void SideViewArena::BuildWall(Object& root, const char* name, float x, const Style& style) {
    Object* wall = TablePieces::Place(root, name, {x, 0});
    wall->layer = kArenaLayer;
    Vec2 size{kWallWidth, -2 * kFloorY};
    // The sign of x tells left from right, for the backing here as for the gradient and rim below.
    auto* solid = wall->AddComponent<BoxCollider>(size + Vec2{kBacking, 0});
    solid->SetOffset({x < 0 ? -kBacking / 2 : kBacking / 2, 0});
    solid->SetMaterial(kSurface);
    TablePieces::Paint(*wall, kArenaLayer,
                       Picture{Shape::Rect(size, style.slab).Gradient(style.slabEdge, x < 0 ? 180.0f : 0.0f),
                               Shape::Rect({0.06f, size.y}, style.lit.WithAlpha(0.6f))
                                   .At({x < 0 ? kWallWidth / 2 - 0.03f : -kWallWidth / 2 + 0.03f, 0})});
}

}  // namespace cp
