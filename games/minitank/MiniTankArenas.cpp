#include "games/minitank/MiniTankArenas.h"

namespace cp {

namespace {

using Piece = ArenaBuilder::Piece;

// Four blocks round an open square; the middle is the prize and has no cover.
ArenaBuilder::Layout Crossroads() {
    return {"Crossroads",
            {Piece::Block({-3.3f, 1.9f}, {2.2f, 1.0f}), Piece::Block({3.3f, 1.9f}, {2.2f, 1.0f}),
             Piece::Block({-3.3f, -1.9f}, {2.2f, 1.0f}), Piece::Block({3.3f, -1.9f}, {2.2f, 1.0f}),
             Piece::Block({0, 3.45f}, {1.2f, 0.9f}), Piece::Block({0, -3.45f}, {1.2f, 0.9f}),
             Piece::SpawnArea({0, 0}, 1.0f), Piece::SpawnArea({-5.6f, 0}, 0.5f), Piece::SpawnArea({5.6f, 0}, 0.5f)}};
}

// A field of round pillars: cover everywhere, no lane stays open for long.
ArenaBuilder::Layout Pillars() {
    ArenaBuilder::Layout l{"Pillars", {}};
    for (float x : {-4.5f, -1.5f, 1.5f, 4.5f})
        for (float y : {-1.5f, 1.5f}) l.pieces.push_back(Piece::Post({x, y}, 0.45f));
    for (float x : {-3.0f, 3.0f}) l.pieces.push_back(Piece::Post({x, 0}, 0.3f));
    l.pieces.push_back(Piece::SpawnArea({0, 0}, 0.7f));
    l.pieces.push_back(Piece::SpawnArea({0, 2.9f}, 0.4f));
    l.pieces.push_back(Piece::SpawnArea({0, -2.9f}, 0.4f));
    return l;
}

// A walled fort in the middle with a door on each side; the pickups inside are worth the risk.
ArenaBuilder::Layout Fortress() {
    return {"Fortress",
            {Piece::Block({-1.5f, 1.6f}, {1.2f, 0.35f}), Piece::Block({1.5f, 1.6f}, {1.2f, 0.35f}),
             Piece::Block({-1.5f, -1.6f}, {1.2f, 0.35f}), Piece::Block({1.5f, -1.6f}, {1.2f, 0.35f}),
             Piece::Block({-2.1f, 1.2f}, {0.35f, 1.15f}), Piece::Block({2.1f, 1.2f}, {0.35f, 1.15f}),
             Piece::Block({-2.1f, -1.2f}, {0.35f, 1.15f}), Piece::Block({2.1f, -1.2f}, {0.35f, 1.15f}),
             Piece::Post({-4.6f, 2.2f}, 0.35f), Piece::Post({4.6f, 2.2f}, 0.35f), Piece::Post({-4.6f, -2.2f}, 0.35f),
             Piece::Post({4.6f, -2.2f}, 0.35f), Piece::SpawnArea({0, 0}, 0.6f), Piece::SpawnArea({-5.8f, 0}, 0.6f),
             Piece::SpawnArea({5.8f, 0}, 0.6f)}};
}

// Slanted walls that split the floor into lanes crossing the middle, and a bump on each long side.
ArenaBuilder::Layout Zigzag() {
    return {"Zigzag",
            {Piece::Block({-4.6f, 1.0f}, {2.6f, 0.4f}, -35), Piece::Block({4.6f, -1.0f}, {2.6f, 0.4f}, -35),
             Piece::Block({-2.0f, -1.6f}, {2.2f, 0.4f}, 35), Piece::Block({2.0f, 1.6f}, {2.2f, 0.4f}, 35),
             Piece::Post({0, 3.75f}, 0.5f), Piece::Post({0, -3.75f}, 0.5f), Piece::SpawnArea({0, 0}, 0.5f),
             Piece::SpawnArea({-2.6f, 2.4f}, 0.4f), Piece::SpawnArea({2.6f, -2.4f}, 0.4f)}};
}

}  // namespace

const std::array<ArenaBuilder::Layout, 4>& MiniTankArenas::Layouts() {
    static const std::array<ArenaBuilder::Layout, 4> layouts = {Crossroads(), Pillars(), Fortress(), Zigzag()};
    return layouts;
}

const ArenaBuilder::Style& MiniTankArenas::Style() {
    static const ArenaBuilder::Style style{Color::Hex(0x363E68), Color::Hex(0x2C3358), Color::Hex(0x1B1F3B),
                                           Color::Hex(0x4A5490), Color::Hex(0x5E6AAE), Color::Hex(0x20254A)};
    return style;
}

}  // namespace cp
