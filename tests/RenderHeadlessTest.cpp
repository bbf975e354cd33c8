#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/draw/Camera.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TextRenderer.h"
#include "platform/draw/WorldRenderer.h"
#include "platform/sdl/SdlFontService.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "tests/EngineFixture.h"

using namespace cp;

namespace {

struct Rgb {
    int r, g, b;
};

// Draws scenes in software into memory and reads the pixels back.
class RenderHeadless : public EngineFixture {
protected:
    void SetUp() override {
        backend = SdlRenderBackend::Offscreen(640, 360);
        ASSERT_TRUE(backend);
        fonts = std::make_unique<SdlFontService>(*backend);
        world = std::make_unique<WorldRenderer>(*backend, fonts.get());
        camera = scene().CreateObject("Main Camera")->AddComponent<Camera>();
        camera->background = Color::Hex(0x1E2240);
    }
    void TearDown() override {
        world.reset();
        fonts.reset();
        backend.reset();
    }

    void Draw() {
        world->Draw(scene());
        ASSERT_TRUE(backend->ReadPixels(pixels, width, height));
    }
    Rgb At(int x, int y) const {
        const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    Rgb AtWorld(Vec2 world) const {
        Vec2 px = this->world->viewport().WorldToPixel(*camera).Apply(world);
        return At(int(px.x), int(px.y));
    }
    static bool Near(Rgb p, Color c, int tol = 3) {
        auto ch = [](float v) { return int(v * 255 + 0.5f); };
        return std::abs(p.r - ch(c.r)) <= tol && std::abs(p.g - ch(c.g)) <= tol && std::abs(p.b - ch(c.b)) <= tol;
    }

    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<SdlFontService> fonts;
    std::unique_ptr<WorldRenderer> world;
    Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

}  // namespace

TEST_F(RenderHeadless, RedCircleIsRedInsideAndBackgroundOutside) {
    Color red = Color::Hex(0xEB5757);
    Object* o = scene().CreateObject("ball");
    // 36 px per unit here; the extra half pixel puts the right-hand rim across a pixel's middle.
    o->SetPosition({2 + 0.5f / 36, 1});
    o->AddComponent<ShapeRenderer>()->SetShape(Shape::Circle(1, red));
    Draw();
    EXPECT_TRUE(Near(AtWorld({2, 1}), red));
    EXPECT_TRUE(Near(AtWorld({2.7f, 1.0f}), red));   // well inside the rim
    EXPECT_TRUE(Near(AtWorld({2, 2.3f}), camera->background));  // just outside it
    EXPECT_TRUE(Near(AtWorld({-2, -1}), camera->background));
    // The rim is blended, neither colour.
    Vec2 rim = world->viewport().WorldToPixel(*camera).Apply({3 + 0.5f / 36, 1});
    Rgb edge = At(int(rim.x), int(rim.y));
    EXPECT_FALSE(Near(edge, red, 10) || Near(edge, camera->background, 10));
}

TEST_F(RenderHeadless, LetterboxBarsCoverWhatSpillsOutOfTheGameArea) {
    backend = SdlRenderBackend::Offscreen(400, 400);
    world = std::make_unique<WorldRenderer>(*backend, nullptr);
    // Far bigger than the view: it would fill the window without the bars.
    scene().CreateObject("slab")->AddComponent<ShapeRenderer>()->SetShape(Shape::Rect({100, 100}, Color::White()));
    Draw();
    EXPECT_TRUE(Near(At(200, 200), Color::White()));
    EXPECT_TRUE(Near(At(200, 10), world->barColor));
    EXPECT_TRUE(Near(At(200, 390), world->barColor));
}

TEST_F(RenderHeadless, TurnedLabelIsTheUprightOneTurnedAboutItsAnchor) {
    if (fonts->FontPath().empty()) GTEST_SKIP() << "no font installed";
    Object* o = scene().CreateObject("label");
    o->SetPosition({4, 0});
    auto* label = o->AddComponent<TextRenderer>();
    label->text = "YELLOW";
    label->style = TextStyle{};
    label->style.size = 0.8f;
    Vec2 anchor = world->viewport().WorldToPixel(*camera).Apply({4, 0});
    auto inkAround = [&](int cx, int cy) {
        std::vector<std::pair<int, int>> ink;  // offsets from the anchor
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y).r > 200) ink.push_back({x - cx, y - cy});
        return ink;
    };
    Draw();
    auto upright = inkAround(int(anchor.x), int(anchor.y));
    ASSERT_GT(upright.size(), 100u) << "no text drawn";
    int minX = 0, maxX = 0;
    for (auto [dx, dy] : upright) minX = std::min(minX, dx), maxX = std::max(maxX, dx);
    EXPECT_NEAR(minX + maxX, 0, 3);  // centred on its anchor

    o->SetRotation(90);  // facing the right-hand edge
    Draw();
    // How much of the upright ink lands on ink once each offset is mapped, allowing the
    // software rasteriser a pixel or three of slack in where it samples a turned texture.
    auto bestMatch = [&](auto map) {
        size_t best = 0;
        for (int sy = -3; sy <= 3; ++sy)
            for (int sx = -3; sx <= 3; ++sx) {
                size_t m = 0;
                for (auto [dx, dy] : upright) {
                    auto [x, y] = map(dx, dy);
                    m += At(int(anchor.x) + x + sx, int(anchor.y) + y + sy).r > 200;
                }
                best = std::max(best, m);
            }
        return double(best) / double(upright.size());
    };
    // A quarter turn counter-clockwise on screen takes (dx, dy) to (dy, -dx).
    EXPECT_GT(bestMatch([](int dx, int dy) { return std::pair{dy, -dx}; }), 0.9);
    // The same text mirrored or turned the other way does not fit.
    EXPECT_LT(bestMatch([](int dx, int dy) { return std::pair{dy, dx}; }), 0.7);
    EXPECT_LT(bestMatch([](int dx, int dy) { return std::pair{-dy, dx}; }), 0.7);
    EXPECT_NEAR(double(inkAround(0, 0).size()), double(upright.size()), double(upright.size()) * 0.1);
}

TEST_F(RenderHeadless, ScreenshotIsAPngOfTheFrame) {
    scene().CreateObject("ball")->AddComponent<ShapeRenderer>()->SetShape(Shape::Circle(1, Color::Hex(0x2F80ED)));
    world->Draw(scene());
    auto path = std::filesystem::temp_directory_path() / "cornerparty_render_test.png";
    ASSERT_TRUE(backend->SaveScreenshot(path.string()));
    std::ifstream in(path, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
}
