#include <gtest/gtest.h>

#include <cmath>

#include "platform/draw/DrawList.h"
#include "platform/draw/Shape.h"
#include "tests/CaptureRenderBackend.h"

using namespace cp;

namespace {

struct EdgeCase {
    const char* name;
    Color outline;
    float outlineWidth;  // pixels: the view is the identity
    float tintAlpha;
    bool fillFringeDrawn;
};

constexpr float kRadius = 50;
const Vec2 kCentre{300, 200};

// Whether a transparent vertex sits half a pixel outside the rim: the outer edge of the fill's own fringe.
bool FillFringeDrawn(const CaptureRenderBackend& backend) {
    for (const Vertex& v : backend.AllVertices())
        if (v.color.a == 0 && std::abs(Vec2::Distance(v.pos, kCentre) - (kRadius + 0.5f)) < 0.05f) return true;
    return false;
}

class ShapeEdge : public ::testing::TestWithParam<EdgeCase> {};

}  // namespace

// The fill's soft edge is left out only where an opaque outline at least a fringe wide covers it.
TEST_P(ShapeEdge, FillFringeGoesOnlyUnderACoveringOutline) {
    const EdgeCase& c = GetParam();
    CaptureRenderBackend backend;
    DrawList list{backend};
    Shape shape = Shape::Circle(kRadius, Color::Hex(0x2D9CDB));
    if (c.outlineWidth > 0) shape.Outline(c.outline, c.outlineWidth);
    list.PushTint(Color::White().WithAlpha(c.tintAlpha));
    list.PushTransform(Affine::TRS(kCentre, 0, {1, 1}));
    shape.Draw(list);
    list.Flush();
    EXPECT_EQ(FillFringeDrawn(backend), c.fillFringeDrawn);
    EXPECT_EQ(list.Feather(), 1.0f) << "the list's fringe is put back";
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapeEdge,
                         ::testing::Values(EdgeCase{"OpaqueOutline", Color::Hex(0x1B5E8A), 3, 1, false},
                                           EdgeCase{"OutlineOneFringeWide", Color::Hex(0x1B5E8A), 1, 1, false},
                                           EdgeCase{"NoOutline", Color::Hex(0x1B5E8A), 0, 1, true},
                                           EdgeCase{"TranslucentOutline", Color::Hex(0x1B5E8A).WithAlpha(0.5f), 3, 1,
                                                    true},
                                           EdgeCase{"FadedShape", Color::Hex(0x1B5E8A), 3, 0.5f, true},
                                           EdgeCase{"HairlineOutline", Color::Hex(0x1B5E8A), 0.5f, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });
