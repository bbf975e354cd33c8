/*
 * Turns a Layout, a plain list of pieces, into either a playable arena or a small picture of it.
 * Build returns a recipe that lays the floor, then the rim with its colliders, then each piece in
 * list order. PieceShape is the one place that decides how a piece looks, and both the arena and
 * the thumbnail start from it. Sizes hang on kHalfFloor and kCornerCut, which the floor outline
 * and the rim both read, so the drawn edge and the walls stay together.
 */
#include "games/tankcore/ArenaBuilder.h"

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/draw/LineRenderer.h"
#include "platform/core/Object.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/draw/ShapeRenderer.h"
#include "services/Map.h"

namespace cp {

namespace {

// Higher layers draw over lower ones: floor, markings, pieces, then the rim.
constexpr int kFloorLayer = -12;
constexpr int kMarkingLayer = -9;
constexpr int kPieceLayer = -4;
// Over the pieces, so a piece against the rim comes out of it.
constexpr int kRimLayer = -3;
constexpr float kRimDepth = 1.6f;  // reaches past the screen's edge
constexpr float kGrid = 1.2f;

// Dead walls: a bouncing bullet brings its own bounce, a tank must not rebound.
constexpr PhysicsMaterial kWall{0.2f, 0};

// The triangle cut from the corner in the quadrant of (sx, sy).
std::vector<Vec2> CornerTriangle(float sx, float sy) {
    // For the top right corner, h = (8.4, 3.9) and c = (1.8, 1.5) give (8.4, 2.4), (8.4, 3.9),
    // (6.6, 3.9).
    Vec2 h = ArenaBuilder::kHalfFloor, c = ArenaBuilder::kCornerCut;
    std::vector<Vec2> pts{{sx * h.x, sy * (h.y - c.y)}, {sx * h.x, sy * h.y}, {sx * (h.x - c.x), sy * h.y}};
    // Mirroring in one axis reverses the winding, mirroring in both restores it. So only the top
    // left and bottom right corners, where the signs differ, need their ends swapped.
    if (sx * sy < 0) std::swap(pts[0], pts[2]);  // keep them anticlockwise
    return pts;
}

// A radius of 0.14, but at most half the shorter side: a block 0.2 thick gets 0.1.
float Corner(Vec2 size) { return std::min({0.14f, size.x * 0.5f, size.y * 0.5f}); }

}  // namespace

std::vector<Vec2> ArenaBuilder::FloorOutline() {
    Vec2 h = kHalfFloor, c = kCornerCut;
    return {{-h.x + c.x, -h.y}, {h.x - c.x, -h.y}, {h.x, -h.y + c.y}, {h.x, h.y - c.y},
            {h.x - c.x, h.y},   {-h.x + c.x, h.y}, {-h.x, h.y - c.y}, {-h.x, -h.y + c.y}};
}

Shape ArenaBuilder::PieceShape(const Piece& piece, const Style& style) {
    if (piece.kind == Piece::Kind::POST)
        return Shape::Circle(piece.size.x, style.wall).Gradient(style.wall.Darker(0.2f)).Outline(style.edge, 0.06f).At(piece.at);
    if (piece.kind == Piece::Kind::SPAWN_AREA)
        return Shape::Ring(piece.size.x, piece.size.x - 0.06f, Color::White().WithAlpha(0.07f)).At(piece.at);
    return Shape::RoundedRect(piece.size, Corner(piece.size), style.wall)
        .Gradient(style.wall.Darker(0.2f))
        .Outline(style.edge, 0.06f)
        .At(piece.at, piece.angle);
}

Template ArenaBuilder::Build(const Layout& layout, const Style& style) {
    // Layout and style are copied, as the recipe may run long after the caller's own are gone.
    return [layout, style](Object& root) {
        root.name = layout.name;
        // The Map must be there before the pieces: BuildPiece adds spawn areas to it without a
        // null check.
        root.AddComponent<Map>();
        BuildFloor(root, style);
        BuildRim(root, style);
        for (size_t i = 0; i < layout.pieces.size(); ++i) BuildPiece(root, layout.pieces[i], style, int(i));
    };
}

void ArenaBuilder::BuildFloor(Object& root, const Style& style) {
    auto* floor = root.CreateChild("Floor")->AddComponent<ShapeRenderer>();
    floor->sortingLayer = kFloorLayer;
    Picture& p = floor->picture;
    p.shapes.push_back(Shape::Polygon(FloorOutline(), style.floor).Gradient(style.floorShade));
    // Faint tiles: the floor reads as a surface, the pieces stand out on it.
    Color line = Color::White().WithAlpha(0.035f);
    // Lines run from x = -7.2 to 7.2. The 0.1 margin drops the next one, which would fall on the
    // rim at 8.4, even if the repeated adding has drifted a little.
    for (float x = -kHalfFloor.x + kGrid; x < kHalfFloor.x - 0.1f; x += kGrid)
        p.shapes.push_back(Shape::Rect({0.03f, kHalfFloor.y * 2}, line).At({x, 0}));
    // Starting 0.9 in instead of a full tile centres the rows: the lines lie at -3.0, -1.8, -0.6
    // and their mirror images.
    for (float y = -kHalfFloor.y + kGrid * 0.75f; y < kHalfFloor.y - 0.1f; y += kGrid)
        p.shapes.push_back(Shape::Rect({kHalfFloor.x * 2, 0.03f}, line).At({0, y}));

    auto* edge = root.CreateChild("Floor edge")->AddComponent<LineRenderer>();
    edge->sortingLayer = kMarkingLayer;
    edge->worldSpace = false;
    edge->points = FloorOutline();
    edge->loop = true;
    edge->width = 0.07f;
    edge->color = style.wallTop.WithAlpha(0.8f);
}

void ArenaBuilder::BuildRim(Object& root, const Style& style) {
    Vec2 h = kHalfFloor;
    Object* rim = root.CreateChild("Rim");
    auto* look = rim->AddComponent<ShapeRenderer>();
    look->sortingLayer = kRimLayer;
    // The top and bottom bands are 20 wide and fill the outer corners, so the side bands need only
    // the floor's height of 7.8 and meet them without a gap or an overlap.
    struct Band {
        Vec2 at, size;
    } bands[] = {{{0, -(h.y + kRimDepth / 2)}, {2 * (h.x + kRimDepth), kRimDepth}},
                 {{0, h.y + kRimDepth / 2}, {2 * (h.x + kRimDepth), kRimDepth}},
                 {{-(h.x + kRimDepth / 2), 0}, {kRimDepth, 2 * h.y}},
                 {{h.x + kRimDepth / 2, 0}, {kRimDepth, 2 * h.y}}};
    for (const Band& b : bands) {
        Object* side = rim->CreateChild("Rim side");
        side->SetLocalPosition(b.at);
        side->AddComponent<BoxCollider>(b.size)->SetMaterial(kWall);
        look->picture.shapes.push_back(Shape::Rect(b.size, style.rim).At(b.at));
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            std::vector<Vec2> tri = CornerTriangle(sx, sy);
            rim->CreateChild("Rim corner")->AddComponent<PolygonCollider>(tri)->SetMaterial(kWall);
            look->picture.shapes.push_back(Shape::Polygon(tri, style.rim));
        }
}

void ArenaBuilder::BuildPiece(Object& root, const Piece& piece, const Style& style, int index) {
    // A spawn area is only a ring on the floor and an entry in the Map, with no collider, so tanks
    // and bullets pass over it.
    if (piece.kind == Piece::Kind::SPAWN_AREA) {
        Object* marker = root.CreateChild("Spawn area " + std::to_string(index));
        marker->SetLocalPosition(piece.at);
        auto* ring = marker->AddComponent<ShapeRenderer>();
        ring->sortingLayer = kMarkingLayer;
        Piece local = piece;
        local.at = {};
        ring->SetShape(PieceShape(local, style));
        root.GetComponent<Map>()->pickupItemSprawnPoints.push_back({marker, piece.size.x});
        return;
    }
    Object* o = root.CreateChild(piece.kind == Piece::Kind::POST ? "Post" : "Block");
    o->SetLocalPosition(piece.at);
    o->SetLocalRotation(piece.angle);
    // The object already carries the position and angle. Left in the shape as well, they would be
    // applied twice.
    Piece local = piece;
    local.at = {};
    local.angle = 0;
    auto* look = o->AddComponent<ShapeRenderer>();
    look->sortingLayer = kPieceLayer;
    look->shadow = true;
    look->shadowOffset = {0.09f, -0.09f};
    look->picture.shapes.push_back(PieceShape(local, style));
    // A lighter top face inset from the edge, so blocks read as raised.
    if (piece.kind == Piece::Kind::POST) {
        look->picture.shapes.push_back(Shape::Circle(piece.size.x * 0.62f, style.wallTop).At({-0.03f, 0.03f}));
        o->AddComponent<CircleCollider>(piece.size.x)->SetMaterial(kWall);
    } else {
        // The top face is 0.11 smaller on each side. A block 0.2 thick would come out at -0.02, so
        // 0.04 is the least.
        Vec2 inset{std::max(piece.size.x - 0.22f, 0.04f), std::max(piece.size.y - 0.22f, 0.04f)};
        look->picture.shapes.push_back(
            Shape::RoundedRect(inset, std::min({0.08f, inset.x / 2, inset.y / 2}), style.wallTop).At({-0.02f, 0.02f}));
        o->AddComponent<BoxCollider>(piece.size)->SetMaterial(kWall);
    }
}

// At 0.095 the 16.8 by 7.8 floor becomes about 1.6 by 0.74.
Picture ArenaBuilder::Thumbnail(const Layout& layout, const Style& style) {
    constexpr float kScale = 0.095f;
    // Brighter than the arena itself: a small picture has to read across the table.
    const Color floor = Color::Lerp(style.floor, Color::White(), 0.1f);
    Picture p;
    std::vector<Vec2> outline = FloorOutline();
    for (Vec2& v : outline) v = v * kScale;
    p.shapes.push_back(Shape::Polygon(outline, floor).Outline(style.wallTop, 0.015f));
    for (const Piece& piece : layout.pieces) {
        Piece small = piece;
        small.at = piece.at * kScale;
        small.size = piece.size * kScale;
        Shape s = piece.kind == Piece::Kind::SPAWN_AREA ? Shape::Circle(small.size.x, Color::White().WithAlpha(0.25f)).At(small.at)
                                                         : PieceShape(small, style);
        // PieceShape rounded the shrunken size, where the 0.14 limit hardly bites: a 2 by 1 block
        // would get 0.0475, half its height, and look like a pill. Rounding the full size first
        // and scaling after gives 0.013.
        if (piece.kind == Piece::Kind::BLOCK) s.radius = Corner(piece.size) * kScale;
        s.fill = s.gradientColor = piece.kind == Piece::Kind::SPAWN_AREA ? s.fill : style.wallTop;
        // The 0.06 outline does not shrink with the piece; here it would be as thick as 0.63 in
        // the arena.
        s.outlineWidth = 0;
        p.shapes.push_back(s);
    }
    return p;
}

}  // namespace cp
