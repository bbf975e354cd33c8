#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "games/bouncytank/BouncyTankArenas.h"
#include "games/minitank/MiniTankArenas.h"
#include "games/tankcore/ArenaBuilder.h"
#include "games/tankcore/TankHud.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Scene.h"
#include "services/Map.h"

using namespace cp;

namespace {

constexpr float kTankRadius = 0.4f;
constexpr float kCell = 0.1f;
// A bot drives only when its barrel sees this far from the tank's centre.
constexpr float kBotSight = 1.5f;

struct ArenaCase {
    const char* game;
    const ArenaBuilder::Layout* layout;
    const ArenaBuilder::Style* style;
};

std::vector<ArenaCase> AllArenas() {
    std::vector<ArenaCase> out;
    for (auto& l : MiniTankArenas::Layouts()) out.push_back({"MINI_TANK", &l, &MiniTankArenas::Style()});
    for (auto& l : BouncyTankArenas::Layouts()) out.push_back({"BOUNCY_TANK", &l, &BouncyTankArenas::Style()});
    return out;
}

}  // namespace

// Every arena on a grid of tank positions: where a tank fits, whether the
// free floor is one piece, and whether a bot anywhere on it can see far
// enough along some heading to drive away.
class TankArenaTest : public EngineFixture, public ::testing::WithParamInterface<ArenaCase> {
protected:
    Map* map = nullptr;

    void SetUp() override {
        Object* arena = scene().Instantiate(ArenaBuilder::Build(*GetParam().layout, *GetParam().style));
        map = arena->GetComponent<Map>();
        Frames(1);
    }
    bool Fits(Vec2 at, float radius = kTankRadius) {
        for (Collider* c : scene().physics().OverlapCircle(at, radius))
            if (!c->IsTrigger()) return false;
        return true;
    }
    // The farthest a bot at `at` sees along its best heading.
    float LongestSight(Vec2 at) {
        float best = 0;
        for (int i = 0; i < 32; ++i) {
            RayHit hit = scene().physics().RayCast(at, Vec2::FromAngle(i * 11.25f));
            best = std::max(best, hit ? hit.distance : 1e9f);
        }
        return best;
    }
};

TEST_P(TankArenaTest, StartPointsAndSpawnAreasLeaveRoomForATank) {
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_TRUE(Fits(TankHud::StartPoint(seat), kTankRadius + 0.3f)) << GetParam().layout->name << " seat " << seat;
    for (auto& area : map->GetSprawnPoints()) {
        Vec2 c = area.point->Position();
        float r = area.radius;
        for (Vec2 d : {Vec2{0, 0}, Vec2{r, r}, Vec2{-r, r}, Vec2{r, -r}, Vec2{-r, -r}})
            EXPECT_TRUE(Fits(c + d)) << GetParam().layout->name << " spawn area at " << c.x << "," << c.y;
    }
}

TEST_P(TankArenaTest, TheFloorIsOnePieceAndNoSpotTrapsABot) {
    Vec2 half = ArenaBuilder::kHalfFloor;
    int nx = int(2 * half.x / kCell) + 1, ny = int(2 * half.y / kCell) + 1;
    auto at = [&](int i, int j) { return Vec2{-half.x + i * kCell, -half.y + j * kCell}; };
    std::vector<char> free(size_t(nx * ny)), seen(size_t(nx * ny));
    int freeCount = 0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            bool f = Fits(at(i, j));
            free[size_t(i * ny + j)] = f;
            freeCount += f;
            if (f) {
                EXPECT_GT(LongestSight(at(i, j)), kBotSight)
                    << GetParam().layout->name << " trap at " << at(i, j).x << "," << at(i, j).y;
            }
        }
    // The rim and the pieces do stand in the way.
    EXPECT_FALSE(Fits({half.x, 0}));
    EXPECT_LT(freeCount, nx * ny * 3 / 4);
    Vec2 start = TankHud::StartPoint(0);
    std::queue<std::pair<int, int>> todo;
    int si = int(std::lround((start.x + half.x) / kCell)), sj = int(std::lround((start.y + half.y) / kCell));
    ASSERT_TRUE(free[size_t(si * ny + sj)]);
    todo.push({si, sj});
    seen[size_t(si * ny + sj)] = 1;
    int reached = 0;
    while (!todo.empty()) {
        auto [i, j] = todo.front();
        todo.pop();
        ++reached;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto& s : steps) {
            int a = i + s[0], b = j + s[1];
            if (a < 0 || b < 0 || a >= nx || b >= ny) continue;
            size_t k = size_t(a * ny + b);
            if (free[k] && !seen[k]) {
                seen[k] = 1;
                todo.push({a, b});
            }
        }
    }
    EXPECT_EQ(reached, freeCount) << GetParam().layout->name << ": part of the floor cannot be reached";
}

// A gap a ray slips through but a tank cannot is where tanks wedge: a bot's
// barrel sees the way clear while its hull is jammed. Pieces either touch
// what is next to them or leave a tank's width and more.
TEST_P(TankArenaTest, NoGapIsNarrowerThanATank) {
    constexpr float kWidest = 2 * kTankRadius + 0.15f;
    for (const ArenaBuilder::Piece& piece : GetParam().layout->pieces) {
        std::vector<std::pair<Vec2, Vec2>> edge;  // point on the outline, outward normal
        if (piece.kind == ArenaBuilder::Piece::Kind::POST) {
            for (int i = 0; i < 72; ++i) {
                Vec2 n = Vec2::FromAngle(i * 5.0f);
                edge.push_back({piece.at + n * piece.size.x, n});
            }
        } else if (piece.kind == ArenaBuilder::Piece::Kind::BLOCK) {
            Vec2 h = piece.size * 0.5f;
            for (int side = 0; side < 4; ++side) {
                Vec2 n = Vec2::FromAngle(90.0f * float(side));
                Vec2 along{-n.y, n.x};
                float extent = std::abs(along.x) * h.x + std::abs(along.y) * h.y;
                Vec2 mid{n.x * h.x, n.y * h.y};
                for (float t = -extent; t <= extent; t += 0.05f)
                    edge.push_back({piece.at + (mid + along * t).Rotated(piece.angle), n.Rotated(piece.angle)});
            }
        }
        for (auto& [p, n] : edge) {
            Vec2 start = p + n * 0.01f;
            if (scene().physics().OverlapPoint(start)) continue;  // where it meets another piece
            RayHit hit = scene().physics().RayCast(start, n, kWidest);
            // Facing surfaces make a slot; one met at a slant is a corner, which no tank enters.
            EXPECT_FALSE(hit && hit.distance > 0.02f && Vec2::Dot(hit.normal, n) < -0.7f)
                << GetParam().layout->name << ": a gap of " << hit.distance << " at " << p.x << "," << p.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Arenas, TankArenaTest, ::testing::ValuesIn(AllArenas()),
                         [](const ::testing::TestParamInfo<ArenaCase>& info) {
                             return std::string(info.param.game) + "_" + info.param.layout->name;
                         });

// A bouncy tank back at its start point must not look straight down another's
// barrel: one bullet kills there. (Mini tanks have health to spare.)
class BouncyStartPointsTest : public EngineFixture {};

TEST_F(BouncyStartPointsTest, NoStartPointSeesAnother) {
    for (const ArenaBuilder::Layout& layout : BouncyTankArenas::Layouts()) {
        Object* arena = scene().Instantiate(ArenaBuilder::Build(layout, BouncyTankArenas::Style()));
        Frames(1);
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                Vec2 from = TankHud::StartPoint(a), to = TankHud::StartPoint(b);
                RayHit hit = scene().physics().RayCast(from, (to - from).Normalized(), Vec2::Distance(from, to));
                EXPECT_TRUE(hit) << layout.name << ": seats " << a << " and " << b << " see each other";
            }
        arena->Destroy();
        Frames(1);
    }
}
