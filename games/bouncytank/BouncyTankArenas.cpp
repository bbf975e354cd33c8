#include "games/bouncytank/BouncyTankArenas.h"

namespace cp {

namespace {

using Piece = ArenaBuilder::Piece;

// A stub out of each side wall between the two start points there, so a tank
// that comes back is not in a straight line with the one above or below it.
ArenaBuilder::Layout WithSideStubs(ArenaBuilder::Layout l) {
    for (float x : {-7.6f, 7.6f}) l.pieces.push_back(Piece::Block({x, 0}, {2.0f, 0.35f}));
    return l;
}

// A diamond in the middle and four slanted deflectors: shots come round corners.
ArenaBuilder::Layout Diamond() {
    return {"Diamond",
            {Piece::Block({0, 0}, {1.7f, 1.7f}, 45), Piece::Block({-4.2f, 1.7f}, {2.0f, 0.35f}, 30),
             Piece::Block({4.2f, 1.7f}, {2.0f, 0.35f}, -30), Piece::Block({-4.2f, -1.7f}, {2.0f, 0.35f}, -30),
             Piece::Block({4.2f, -1.7f}, {2.0f, 0.35f}, 30), Piece::Post({0, 2.55f}, 0.35f),
             Piece::Post({0, -2.55f}, 0.35f)}};
}

// Round bumpers throw bullets off at every angle.
ArenaBuilder::Layout Bumpers() {
    ArenaBuilder::Layout l{"Bumpers", {Piece::Post({0, 0}, 0.7f)}};
    const Vec2 ring[] = {{-3.4f, 0}, {3.4f, 0}, {-1.7f, 2.1f}, {1.7f, 2.1f}, {-1.7f, -2.1f}, {1.7f, -2.1f}};
    for (Vec2 p : ring) l.pieces.push_back(Piece::Post(p, 0.45f));
    return l;
}

// Two long walls with a gap: bullets race along the lanes.
ArenaBuilder::Layout Corridors() {
    return {"Corridors",
            {Piece::Block({-2.9f, 1.3f}, {3.8f, 0.35f}), Piece::Block({2.9f, 1.3f}, {3.8f, 0.35f}),
             Piece::Block({-2.9f, -1.3f}, {3.8f, 0.35f}), Piece::Block({2.9f, -1.3f}, {3.8f, 0.35f}),
             Piece::Post({-6.3f, 0}, 0.4f), Piece::Post({6.3f, 0}, 0.4f), Piece::Post({0, 2.5f}, 0.35f),
             Piece::Post({0, -2.5f}, 0.35f)}};
}

// Four bars turning round the middle, and a slanted wall on each side.
ArenaBuilder::Layout Pinwheel() {
    return {"Pinwheel",
            {Piece::Block({1.2f, 1.6f}, {2.4f, 0.35f}), Piece::Block({-1.6f, 1.2f}, {0.35f, 2.4f}),
             Piece::Block({-1.2f, -1.6f}, {2.4f, 0.35f}), Piece::Block({1.6f, -1.2f}, {0.35f, 2.4f}),
             Piece::Block({-5.2f, 0}, {1.6f, 0.35f}, 45), Piece::Block({5.2f, 0}, {1.6f, 0.35f}, -45),
             Piece::Post({0, 0}, 0.45f)}};
}

}  // namespace

const std::array<ArenaBuilder::Layout, 4>& BouncyTankArenas::Layouts() {
    static const std::array<ArenaBuilder::Layout, 4> layouts = {WithSideStubs(Diamond()), WithSideStubs(Bumpers()),
                                                                WithSideStubs(Corridors()), WithSideStubs(Pinwheel())};
    return layouts;
}

const ArenaBuilder::Style& BouncyTankArenas::Style() {
    static const ArenaBuilder::Style style{Color::Hex(0x313A66), Color::Hex(0x262D52), Color::Hex(0x181C36),
                                           Color::Hex(0x3F4C8C), Color::Hex(0x6C8BD8), Color::Hex(0x8AB8FF)};
    return style;
}

}  // namespace cp
