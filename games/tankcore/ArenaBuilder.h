#pragma once
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/draw/Picture.h"
#include "platform/core/Template.h"
#include "platform/base/Vec2.h"

namespace cp {

class Object;

// Builds the tank arenas: a floor inside an eight-sided rim (the corners are
// cut away under the seats' fire buttons), blocks and posts that tanks and
// bullets meet, and the spawn areas the pickups drop into.
class ArenaBuilder {
public:
    struct Piece {
        enum class Kind { BLOCK, POST, SPAWN_AREA };
        Kind kind = Kind::BLOCK;
        Vec2 at;
        Vec2 size;  // a block's full size; a post's or spawn area's radius in x
        float angle = 0;

        static Piece Block(Vec2 at, Vec2 size, float angle = 0) { return {Kind::BLOCK, at, size, angle}; }
        static Piece Post(Vec2 at, float radius) { return {Kind::POST, at, {radius, radius}, 0}; }
        static Piece SpawnArea(Vec2 at, float radius) { return {Kind::SPAWN_AREA, at, {radius, radius}, 0}; }
    };
    struct Layout {
        std::string name;
        std::vector<Piece> pieces;
    };
    struct Style {
        Color floor, floorShade, rim, wall, wallTop, edge;
    };

    // Inside the rim: half the floor's width and height.
    static constexpr Vec2 kHalfFloor{8.4f, 3.9f};
    // How far each corner is cut back along x and along y.
    static constexpr Vec2 kCornerCut{1.8f, 1.5f};

    static Template Build(const Layout& layout, const Style& style);
    // A small drawing of the arena for its button, in picture units of about 1.5 wide.
    static Picture Thumbnail(const Layout& layout, const Style& style);
    // The floor's outline, anticlockwise from the bottom left cut.
    static std::vector<Vec2> FloorOutline();
    // Where the piece's shape lies, as the shape to draw (picture units = world units).
    static Shape PieceShape(const Piece& piece, const Style& style);

private:
    static void BuildFloor(Object& root, const Style& style);
    static void BuildRim(Object& root, const Style& style);
    static void BuildPiece(Object& root, const Piece& piece, const Style& style, int index);
};

}  // namespace cp
