/*
 * Runs ConvexPieces over a table of outlines and checks the number of pieces, their shape and
 * their summed area. The two helpers make the inputs, regular polygons and clockwise copies; a
 * third judges each piece that comes back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/ConvexPieces.h"

using namespace cp;
using Outline = std::vector<Vec2>;

namespace {

Outline RegularPolygon(int corners, float radius) {
    Outline out;
    for (int i = 0; i < corners; ++i) out.push_back(Vec2::FromAngle(360.0f * float(i) / float(corners)) * radius);
    return out;
}

bool ConvexCounterClockwise(const Outline& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // A zero cross product passes, so corners in a straight line are allowed here; a piece
        // that is nothing but a line is caught by the area test below.
        if (Vec2::Cross(b - a, c - b) < 0) return false;
    }
    return SignedArea(p) > 0;
}

Outline Reversed(Outline p) {
    std::reverse(p.begin(), p.end());
    return p;
}

}  // namespace

TEST(ConvexPieces, CutsOutlinesIntoConvexPiecesThatCoverThem) {
    const Outline square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Outline lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        const char* what;
        Outline outline;
        size_t pieces;
        float area;
    };
    // A convex piece of 8 corners holds 6 triangles: the 12-gon has 10, so two pieces, and the
    // 20-gon has 18, so three. The L has 6 corners and so 4 triangles.
    const Case cases[] = {
        {"square", square, 1, 1},
        {"clockwise square", Reversed(square), 1, 1},
        {"octagon fits one piece", RegularPolygon(8, 1), 1, 2 * std::sqrt(2.0f)},
        {"12-gon: two fans", RegularPolygon(12, 1), 2, 3},
        {"20-gon: three fans", RegularPolygon(20, 1), 3, 10 * std::sin(2 * kPi / 20)},
        {"L shape: triangles", lShape, 4, 3},
        {"clockwise L shape", Reversed(lShape), 4, 3},
        {"repeated corners are merged", {{0, 0}, {1, 0}, {1, 0.001f}, {1, 1}, {0, 1}, {0, 0}}, 1, 1},
        {"a line has no area", {{0, 0}, {1, 0}, {2, 0}}, 0, 0},
        {"too few corners", {{0, 0}, {1, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        auto pieces = ConvexPieces(c.outline, 8, 0.005f);
        EXPECT_EQ(pieces.size(), c.pieces) << c.what;
        float area = 0;
        for (auto& piece : pieces) {
            EXPECT_LE(piece.size(), 8u) << c.what;
            EXPECT_TRUE(ConvexCounterClockwise(piece)) << c.what;
            // Signed areas are added, so a lost or doubled piece shifts the sum.
            area += SignedArea(piece);
        }
        EXPECT_NEAR(area, c.area, 1e-3f) << c.what;
    }
}
