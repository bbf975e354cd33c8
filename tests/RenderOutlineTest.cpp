#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/draw/Shape.h"
#include "platform/overlay/WidgetPaint.h"
#include "platform/sdl/SdlRenderBackend.h"

using namespace cp;

namespace {

constexpr int kSize = 160;
const Vec2 kCentre{80.3f, 79.6f};  // off the pixel grid, so edges cross pixels
const Color kBackground = Color::Hex(0x1E2240);

struct OutlineCase {
    const char* name;
    Shape shape;
};
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

// Draws in software at 1 px per unit and reads the picture back.
class Offscreen {
public:
    Offscreen() : backend_(SdlRenderBackend::Offscreen(kSize, kSize)) {}

    template <class DrawFn>
    std::vector<uint8_t> Picture(DrawFn draw, float degrees = 17, long* triangles = nullptr) {
        Counting counting(*backend_);
        DrawList list(counting);
        counting.BeginFrame(kBackground);
        list.PushTransform(Affine::TRS(kCentre, degrees, {1, 1}));
        draw(list);
        list.Flush();
        if (triangles) *triangles = counting.triangles;
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        backend_->ReadPixels(rgba, w, h);
        return rgba;
    }

private:
    // Passes everything on, counting the triangles.
    struct Counting : RenderBackend {
        explicit Counting(SdlRenderBackend& to) : to(to) {}
        Vec2 OutputSize() const override { return to.OutputSize(); }
        void BeginFrame(Color c) override { to.BeginFrame(c); }
        void DrawTriangles(const Vertex* v, int vc, const int* i, int ic, TextureId t, bool opaque) override {
            triangles += ic / 3;
            to.DrawTriangles(v, vc, i, ic, t, opaque);
        }
        TextureId CreateTexture(int w, int h, const uint8_t* rgba) override { return to.CreateTexture(w, h, rgba); }
        void DestroyTexture(TextureId t) override { to.DestroyTexture(t); }
        void EndFrame() override {}
        bool SaveScreenshot(const std::string&) override { return false; }
        SdlRenderBackend& to;
        long triangles = 0;
    };

    std::unique_ptr<SdlRenderBackend> backend_;
};

int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

// The outline the way a stroke draws it: the fill without its soft edge, the outline over it.
void StrokedOutline(DrawList& list, const Shape& s) {
    Shape fill = s;
    fill.outlineWidth = 0;
    float feather = list.SetFeather(0);
    fill.Draw(list);
    list.SetFeather(feather);
    list.PushTransform(Affine::TRS(s.offset, s.rotation, {1, 1}));
    switch (s.kind) {
        case ShapeKind::CIRCLE:
            list.CircleOutline({}, s.radius, s.outlineWidth, s.outline);
            break;
        case ShapeKind::ELLIPSE:
            list.EllipseOutline({}, s.size * 0.5f, 0, s.outlineWidth, s.outline);
            break;
        case ShapeKind::RECT:
            list.RectOutline({}, s.size, 0, s.outlineWidth, s.outline);
            break;
        case ShapeKind::ROUNDED_RECT:
            list.RoundedRectOutline({}, s.size, s.radius, 0, s.outlineWidth, s.outline);
            break;
        default:
            list.CapsuleOutline({-(s.size.x - s.size.y) * 0.5f, 0}, {(s.size.x - s.size.y) * 0.5f, 0}, s.size.y * 0.5f,
                                s.outlineWidth, s.outline);
    }
    list.PopTransform();
}

class Outline : public ::testing::TestWithParam<OutlineCase> {};

}  // namespace

// An opaque outline is drawn as the shape grown under the shape shrunk: the picture a stroke
// over the fill gives, in fewer triangles.
TEST_P(Outline, UnderlayLooksLikeTheStrokeInFewerTriangles) {
    const Shape& shape = GetParam().shape;
    Offscreen screen;
    long underlayTriangles = 0, strokeTriangles = 0;
    auto underlay = screen.Picture([&](DrawList& l) { shape.Draw(l); }, 17, &underlayTriangles);
    auto stroke = screen.Picture([&](DrawList& l) { StrokedOutline(l, shape); }, 17, &strokeTriangles);
    EXPECT_LE(MaxDifference(underlay, stroke), 4) << "levels of 255";
    EXPECT_LT(underlayTriangles, strokeTriangles);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Outline,
    ::testing::Values(OutlineCase{"Circle", Shape::Circle(40, Color::Hex(0xEB5757)).Outlined(6)},
                      OutlineCase{"Ellipse", Shape::Ellipse({90, 50}, Color::Hex(0x2F80ED)).Outlined(4)},
                      OutlineCase{"Rect", Shape::Rect({90, 60}, Color::Hex(0xF2C94C)).Outlined(3)},
                      OutlineCase{"RoundedRect", Shape::RoundedRect({100, 60}, 14, Color::Hex(0x27AE60)).Outlined(5)},
                      OutlineCase{"Capsule", Shape::Capsule({110, 36}, Color::Hex(0x9B51E0)).Outlined(4)},
                      OutlineCase{"HighContrast", Shape::Circle(40, Color::White()).Outline(Color::Black(), 3)}),
    [](const auto& info) { return std::string(info.param.name); });

struct SilhouetteCase {
    Shape shape;
    std::vector<float> inside, outside;  // distances right of the centre
};

// A shadow is one layer, as far out as the outline: no darker band where fill and outline overlap.
TEST(Silhouette, IsOneEvenLayerOutToTheOutlinesEdge) {
    const SilhouetteCase cases[] = {
        {Shape::Circle(40, Color::Hex(0xEB5757)).Outlined(8), {10, 38, 42}, {47}},
        {Shape::Rect({80, 50}, Color::Hex(0xF2C94C)).Outlined(6), {10, 38, 41}, {46}},
        {Shape::Ring(45, 25, Color::Hex(0x27AE60)).Outlined(8), {23, 35, 43, 47}, {18, 52}},
    };
    const int background = int(kBackground.r * 255 + 0.5f);
    for (const SilhouetteCase& c : cases) {
        Offscreen screen;
        auto shadow = screen.Picture([&](DrawList& l) { c.shape.DrawSilhouette(l, Color{0, 0, 0, 0.5f}); }, 0);
        auto at = [&](float d) { return int(shadow[(size_t(kCentre.y) * kSize + size_t(kCentre.x + d)) * 4]); };
        int dark = at(c.inside[0]);
        EXPECT_LT(dark, background - 5) << "the shadow is there";
        for (float d : c.inside) EXPECT_NEAR(at(d), dark, 1) << "one layer at " << d;
        for (float d : c.outside) EXPECT_NEAR(at(d), background, 1) << "nothing at " << d;
    }
}

// How far a colour is from every mix of two others, in levels of 255.
float OffTheMix(const uint8_t* p, Color a, Color b) {
    float best = 1e9f, pa[3] = {a.r * 255, a.g * 255, a.b * 255}, pb[3] = {b.r * 255, b.g * 255, b.b * 255};
    for (int k = 0; k <= 64; ++k) {
        float t = float(k) / 64, d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(float(p[c]) - (pa[c] + (pb[c] - pa[c]) * t)));
        best = std::min(best, d);
    }
    return best;
}

// However a card is drawn (grown under shrunk when small and solid; the fill's rim left under
// the outline otherwise), every pixel is the fill, the outline, the background or a mix of the
// outline with one of them: the fill never shows through the outline's soft outer edge.
TEST(CardOutline, OutlineIsTheOutermostColour) {
    struct Case {
        const char* name;
        Vec2 size;
        Color fill;
    };
    const Case cases[] = {{"small solid", {90, 60}, Color::Hex(0x27AE60)},
                          {"see-through", {90, 60}, Color::Hex(0xF2C94C).WithAlpha(0.8f)},
                          {"large solid", {150, 130}, Color::Hex(0xF2C94C)}};
    const Color outline = Color::Hex(0x1B5E8A);
    OverlayFrame frame;
    frame.size = {150, 130};
    for (const Case& c : cases) {
        Offscreen screen;
        auto drawn = screen.Picture([&](DrawList& l) {
            WidgetPaint::DrawCard(l, frame, {}, c.size, WidgetPaint::Card{c.fill, 14, 4, outline, false});
        });
        // What a see-through fill looks like over the background.
        auto over = [&](float f, float b) { return f * c.fill.a + b * (1 - c.fill.a); };
        Color seen{over(c.fill.r, kBackground.r), over(c.fill.g, kBackground.g), over(c.fill.b, kBackground.b), 1};
        float worst = 0;
        for (size_t i = 0; i < drawn.size(); i += 4)
            worst = std::max(worst, std::min(OffTheMix(&drawn[i], seen, outline), OffTheMix(&drawn[i], outline, kBackground)));
        EXPECT_LE(worst, 6) << c.name;
    }
}
