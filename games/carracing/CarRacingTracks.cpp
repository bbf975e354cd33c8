/*
 * Builds closed race tracks from a handful of control points. Smooth turns the points into one
 * dense line, and the rest is measured from it: Offset moves it sideways for walls and kerbs,
 * while Stations walks it for checkpoints, dashes and the start line, behind which Grid sets its
 * slots. Build wraps this work in a template, so the objects appear when that is run on a root.
 */
#include "games/carracing/CarRacingTracks.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "games/carracing/RaceTrack.h"
#include "games/common/TablePieces.h"
#include "platform/core/Object.h"
#include "platform/draw/LineRenderer.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ChainCollider.h"

namespace cp {

namespace {

constexpr float kSampleStep = 0.25f;
constexpr float kKerb = 0.16f;
constexpr float kKerbTuck = 0.03f;  // of each kerb, under the road
constexpr float kWallGap = 0.04f;
constexpr PhysicsMaterial kWall{0.1f, 0.3f};
// The grid behind the start line (driving along -x): along the road, across it.
const Vec2 kGrid[] = {{0.8f, 0.36f}, {1.45f, -0.36f}, {2.1f, 0.36f}, {2.75f, -0.36f}};

enum Layer { KERB = -15, ROAD = -14, MARKS = -13, WALLS = -12 };

const Color kAsphalt = Color::Hex(0x3A4170);
const Color kKerbLight = Color::Hex(0xC9D6FF, 0.55f);
const Color kWallColor = Color::Hex(0x8A93C0);

Vec2 LeftOf(Vec2 d) { return Vec2{-d.y, d.x}; }

// A wall along the line, facing the road: a chain meets what comes from its right.
void Wall(Object& track, const std::vector<Vec2>& line, bool roadOnLeft) {
    std::vector<Vec2> points = line;
    // The left wall's line already has the road on its right; the right wall's has it on the left,
    // so its order is turned round. Only the collider needs this.
    if (roadOnLeft) std::reverse(points.begin(), points.end());
    Object* wall = TablePieces::Place(track, "Wall", {});
    wall->AddComponent<ChainCollider>(points, true)->SetMaterial(kWall);
    auto* look = wall->AddComponent<LineRenderer>();
    look->points = line;
    look->loop = true;
    look->width = 0.07f;
    look->color = kWallColor;
    look->sortingLayer = WALLS;
}

Picture StartLine(const CarRacingTracks::Station& s) {
    Picture p;
    Vec2 across = LeftOf(s.along);
    constexpr int kSquares = 8;
    float size = CarRacingTracks::kRoadWidth / kSquares;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < kSquares; ++i) {
            Color c = (i + row) % 2 == 0 ? Color::White() : Color::Hex(0x1E2240);
            // Centres the row on the road: with squares of 1.7 / 8 = 0.2125, i = 0 lies at
            // -0.74375 and i = 7 at +0.74375.
            Vec2 at = s.at + across * ((float(i) + 0.5f) * size - CarRacingTracks::kRoadWidth / 2) +
                      s.along * ((float(row) - 0.5f) * size);
            p.shapes.push_back(Shape::Rect({size, size}, c).At(at, Vec2::Angle(s.along)));
        }
    return p;
}

Picture CentreDashes(const std::vector<Vec2>& line) {
    Picture p;
    const Color dash = Color::White().WithAlpha(0.22f);
    for (const auto& s : CarRacingTracks::Stations(line, int(line.size() / 4)))
        p.shapes.push_back(Shape::Capsule({0.4f, 0.06f}, dash).At(s.at, Vec2::Angle(s.along)));
    return p;
}

}  // namespace

// Each pass covers the piece from p1 to p2, bent by the outer neighbours p0 and p3. At t = 0 the
// formula gives p1 itself, so the line passes through the control points and starts at the first.
std::vector<Vec2> CarRacingTracks::Smooth(const std::vector<Vec2>& c, float step) {
    std::vector<Vec2> out;
    size_t n = c.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 p0 = c[(i + n - 1) % n], p1 = c[i], p2 = c[(i + 1) % n], p3 = c[(i + 2) % n];
        // Rounded up, so a chord of 1.8 at step 0.25 gives 8 pieces of 0.225; at least one, so
        // coincident points still yield a sample.
        int pieces = std::max(1, int(std::ceil(Vec2::Distance(p1, p2) / step)));
        // Stops before t = 1, as that point is the next piece's first sample and would appear
        // twice.
        for (int k = 0; k < pieces; ++k) {
            float t = float(k) / float(pieces), t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                          0.5f);
        }
    }
    return out;
}

std::vector<Vec2> CarRacingTracks::Offset(const std::vector<Vec2>& line, float by) {
    std::vector<Vec2> out;
    size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 in = (line[i] - line[(i + n - 1) % n]).Normalized();
        Vec2 on = (line[(i + 1) % n] - line[i]).Normalized();
        Vec2 normal = (LeftOf(in) + LeftOf(on)).Normalized();
        // Dividing by the cosine of half the turn keeps the new edges a full `by` away from the
        // old ones: at a right angle the corner moves by / 0.707. The floor of 0.5 limits a sharp
        // corner's reach to twice `by`.
        float miter = std::max(0.5f, Vec2::Dot(normal, LeftOf(on)));
        out.push_back(line[i] + normal * (by / miter));
    }
    return out;
}

std::vector<CarRacingTracks::Station> CarRacingTracks::Stations(const std::vector<Vec2>& line, int count) {
    std::vector<Station> out;
    size_t n = line.size();
    float total = 0;
    for (size_t i = 0; i < n; ++i) total += Vec2::Distance(line[i], line[(i + 1) % n]);
    // Divided by count, not count - 1, because the line is closed: 30 units and 10 stations give
    // 0, 3 and so on to 27, and 30 would be the first point again.
    float gap = total / float(count), walked = 0, next = 0;
    for (size_t i = 0; i < n && int(out.size()) < count; ++i) {
        Vec2 a = line[i], b = line[(i + 1) % n];
        float len = Vec2::Distance(a, b);
        // A long edge may hold several stations and a short one none.
        while (next <= walked + len && int(out.size()) < count) {
            float t = len > 0 ? (next - walked) / len : 0;
            out.push_back({Vec2::Lerp(a, b, t), (b - a).Normalized()});
            next += gap;
        }
        walked += len;
    }
    return out;
}

// A slot's x counts back against the driving direction and its y to the left: for a start driven
// along (-1, 0), slot (0.8, 0.36) lies (0.8, -0.36) from the line.
std::vector<Vec2> CarRacingTracks::Grid(const Station& startLine) {
    std::vector<Vec2> out;
    for (Vec2 slot : kGrid) out.push_back(startLine.at - startLine.along * slot.x + LeftOf(startLine.along) * slot.y);
    return out;
}

Template CarRacingTracks::Build(const Layout& layout) {
    // The layout is captured by copy, since the template outlives the argument: All passes
    // elements of a temporary list.
    return [layout](Object& root) {
        root.name = layout.name;
        std::vector<Vec2> line = Smooth(layout.centre, kSampleStep);
        float half = kRoadWidth / 2;
        std::vector<Vec2> left = Offset(line, half + kWallGap), right = Offset(line, -(half + kWallGap));

        Object* surface = TablePieces::Place(root, "Road", {});
        // A kerb shows only beside the road: a band along each edge, reaching a little under the
        // road so no seam opens between them (one band as wide as both, nearly all under the road,
        // cost a software rasteriser a third of a screen of blending for nothing).
        float kerbCentre = half + kKerb / 2 - kKerbTuck / 2;
        for (auto [points, width, colour, layer] :
             {std::tuple{Offset(line, kerbCentre), kKerb + kKerbTuck, kKerbLight, int(KERB)},
              std::tuple{Offset(line, -kerbCentre), kKerb + kKerbTuck, kKerbLight, int(KERB)},
              std::tuple{line, kRoadWidth, kAsphalt, int(ROAD)}}) {
            Object* band = TablePieces::Place(*surface, "Surface", {});
            auto* road = band->AddComponent<LineRenderer>();
            road->points = points;
            road->loop = true;
            road->width = width;
            road->color = colour;
            road->sortingLayer = layer;
        }
        Wall(root, left, false);
        Wall(root, right, true);

        auto* track = root.AddComponent<RaceTrack>();
        std::vector<Station> stations = Stations(line, kCheckpoints);
        for (size_t i = 0; i < stations.size(); ++i) {
            const Station& s = stations[i];
            // Turned 90 degrees so the box's long side lies across the road. Its 2.3 units reach
            // past both walls, which stand 0.89 from the middle, so a car between them can't drive
            // round a gate.
            Object* gate = TablePieces::Place(root, "CheckPoint" + std::to_string(i), s.at, Vec2::Angle(s.along) + 90);
            gate->AddComponent<BoxCollider>(Vec2{kRoadWidth + 0.6f, 0.4f})->SetTrigger(true);
            track->checkPoints.push_back(gate);
        }
        Object* marks = TablePieces::Place(root, "Markings", {});
        Picture paint = CentreDashes(line);
        for (const Shape& square : StartLine(stations.front()).shapes) paint.shapes.push_back(square);
        TablePieces::Paint(*marks, MARKS, paint);
        for (Vec2 at : Grid(stations.front())) track->startPoints.push_back(TablePieces::Place(root, "StartPoint", at));
    };
}

// List the points in driving order and don't repeat the first at the end, as Smooth closes the
// loop. The first point becomes checkpoint 0.
std::vector<CarRacingTracks::Layout> CarRacingTracks::Layouts() {
    // Each stays clear of the corners (the seats' sticks) and of the middle (the lap display),
    // and starts on a straight driven along -x.
    return {
        {"Stadium",
         {{0.0f, -3.0f}, {-1.8f, -3.0f}, {-3.6f, -2.7f}, {-5.2f, -1.2f}, {-5.2f, 1.2f}, {-3.6f, 2.7f}, {-1.5f, 3.0f},
          {1.5f, 3.0f}, {3.6f, 2.7f}, {5.2f, 1.2f}, {5.2f, -1.2f}, {3.6f, -2.7f}, {1.8f, -3.0f}}},
        {"Kidney",
         {{0.6f, 3.3f}, {-0.7f, 3.2f}, {-2.1f, 2.6f}, {-3.7f, 3.2f}, {-5.3f, 1.8f}, {-5.3f, -1.6f}, {-3.4f, -3.3f},
          {0, -3.2f}, {3.4f, -3.3f}, {5.3f, -1.6f}, {5.3f, 1.8f}, {4.0f, 3.3f}, {2.2f, 3.3f}}},
        {"Hook",
         {{0.2f, -3.3f}, {-1.6f, -3.3f}, {-4.6f, -2.8f}, {-5.4f, -0.4f}, {-4.4f, 2.4f}, {-2.2f, 3.3f}, {0.2f, 2.5f},
          {2.0f, 3.3f}, {4.4f, 3.0f}, {5.4f, 0.9f}, {5.0f, -1.8f}, {4.0f, -3.1f}, {2.2f, -3.3f}}},
    };
}

std::vector<Template> CarRacingTracks::All() {
    std::vector<Template> out;
    for (const Layout& layout : Layouts()) out.push_back(Build(layout));
    return out;
}

}  // namespace cp
