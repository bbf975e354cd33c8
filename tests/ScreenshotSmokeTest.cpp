#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "match/GameRegistry.h"
#include "tests/ProgramRun.h"
#include "tests/VirtualDisplay.h"

// Starts the real program in a window under a virtual display and checks that
// the home menu and every registered game draw a real picture.
class ScreenshotSmoke : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        if (!VirtualDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
        char tmpl[] = "/tmp/cp-smoke-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    // A run that hangs is ended, so that it fails here with its log instead of stalling every test after it.
    static constexpr const char* kLongestRun = "300";

    std::string Shoot(const std::string& name, const std::string& args, const std::string& screen = "1280x720",
                      const std::string& env = "") {
        std::string png = dir + "/" + name + ".png", log = dir + "/" + name + ".log";
        VirtualDisplay display(screen);
        if (display.Name().empty()) {
            ADD_FAILURE() << "Xvfb did not start";
            return png;
        }
        // The display's own libraries keep a little memory to the end; that is not ours to find.
        std::string cmd = env + " DISPLAY=" + display.Name() + " ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 " +
                          "timeout -k 10 " + kLongestRun + " " + std::string(CP_BINARY) + " --data " + dir +
                          " --screenshot " + png + " " + args + " >" + log + " 2>&1 </dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd << "\n" << ProgramRun::Slurp(log);
        return png;
    }

    // RGB rows of a PNG; empty when it cannot be read.
    static std::vector<png_byte> Pixels(const std::string& path) {
        png_image img{};
        img.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&img, path.c_str())) return {};
        img.format = PNG_FORMAT_RGB;
        std::vector<png_byte> px(PNG_IMAGE_SIZE(img));
        if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) return {};
        return px;
    }

    // Share of the pixels of two same-sized pictures whose channels differ by more than `by`.
    static double ShareApart(const std::string& pathA, const std::string& pathB, int by) {
        std::vector<png_byte> a = Pixels(pathA), b = Pixels(pathB);
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a.size(), b.size());
        if (a.empty() || a.size() != b.size()) return 1;
        size_t apart = 0;
        for (size_t i = 0; i + 2 < a.size(); i += 3) {
            int worst = 0;
            for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a[i + c]) - int(b[i + c])));
            apart += worst > by;
        }
        return double(apart) / double(a.size() / 3);
    }

    // Share of the picture taken by its most common colour (coarsely binned).
    static double DominantShare(const std::string& path) {
        std::vector<png_byte> px = Pixels(path);
        if (px.empty()) return 1;
        std::map<int, int> bins;
        for (size_t i = 0; i + 2 < px.size(); i += 3) ++bins[(px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | px[i + 2] >> 4];
        int top = 0;
        for (auto& [k, n] : bins) top = std::max(top, n);
        return double(top) / (px.size() / 3);
    }
};

// One case a screen, so that they run side by side and a failure names its screen.
struct Screen {
    std::string name, args;
};

std::vector<Screen> EveryScreen() {
    std::vector<Screen> screens = {{"home", "--at 7"}};
    for (cp::GAME_NAME g : cp::GameRegistry::Games()) {
        std::string name = cp::GameNameText(g);
        screens.push_back({name, "--demo --game " + name + " --players ONE_PLAYER --bots 3 --seed 3 --at 12"});
    }
    return screens;
}

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.args; }

class ScreenshotOf : public ScreenshotSmoke, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreenshotOf, DrawsARealPicture) {
    std::string png = Shoot(GetParam().name, GetParam().args);
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_LT(DominantShare(png), 0.9) << "nearly one colour";
}

INSTANTIATE_TEST_SUITE_P(Window, ScreenshotOf, ::testing::ValuesIn(EveryScreen()),
                         [](const auto& info) { return info.param.name; });

// The window draws with its own OpenGL renderer and a headless run with SDL's software one: the
// same frame must come out the same from both, apart from how edges are smoothed (a flipped,
// mis-blended or colour-swapped picture differs almost everywhere; unpremultiplied text, along
// every glyph).
TEST_F(ScreenshotSmoke, TheWindowDrawsWhatSoftwareDraws) {
    const std::string game = "--demo --game PONG --players ONE_PLAYER --bots 3 --seed 3 --at 5 ";
    std::string window = Shoot("window", game + "--window 1920x1080", "1920x1080");
    std::string software = Shoot("software", game + "--headless");
    EXPECT_LT(ShareApart(window, software, 64), 0.01);
}

// A window that redraws only what changed must end up with the picture of one drawn whole: a
// moved tank or a spent shell left behind, a light drawn twice, differ by far more than rounding.
TEST_F(ScreenshotSmoke, RedrawingOnlyWhatChangedGivesTheWholePicture) {
    const std::string game = "--demo --game MINI_TANK --players ONE_PLAYER --bots 3 --seed 3 --at 9 --window 1280x720";
    std::string partial = Shoot("partial", game);
    std::string whole = Shoot("whole", game, "1280x720", "CP_WHOLE_FRAMES=1");
    if (ProgramRun::Slurp(dir + "/partial.log").find("Frames redraw only what changed") == std::string::npos)
        GTEST_SKIP() << "this display's driver draws every frame whole: nothing to compare";
    EXPECT_EQ(ShareApart(partial, whole, 8), 0);
}
