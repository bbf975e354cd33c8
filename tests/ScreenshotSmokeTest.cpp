#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "match/GameRegistry.h"

// Starts the real program in a window under a virtual display and checks that
// the home menu and every registered game draw a real picture.
class ScreenshotSmoke : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        char tmpl[] = "/tmp/cp-smoke-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    std::string Shoot(const std::string& name, const std::string& args) {
        std::string png = dir + "/" + name + ".png";
        // The display's own libraries keep a little memory to the end; that is not ours to find.
        std::string cmd = "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1280x720x24' " +
                          std::string(CP_BINARY) + " --data " + dir + " --screenshot " + png + " " + args +
                          " >" + dir + "/" + name + ".log 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return png;
    }

    // Share of the picture taken by its most common colour (coarsely binned).
    static double DominantShare(const std::string& path) {
        png_image img{};
        img.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&img, path.c_str())) return 1;
        img.format = PNG_FORMAT_RGB;
        std::vector<png_byte> px(PNG_IMAGE_SIZE(img));
        if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) return 1;
        std::map<int, int> bins;
        for (size_t i = 0; i + 2 < px.size(); i += 3) ++bins[(px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | px[i + 2] >> 4];
        int top = 0;
        for (auto& [k, n] : bins) top = std::max(top, n);
        return double(top) / (px.size() / 3);
    }
};

TEST_F(ScreenshotSmoke, HomeMenuAndEveryGameDrawARealPicture) {
    std::vector<std::pair<std::string, std::string>> shots = {{"home", "--at 7"}};
    for (cp::GAME_NAME g : cp::GameRegistry::Games()) {
        std::string name = cp::GameNameText(g);
        shots.push_back({name, "--demo --game " + name + " --players ONE_PLAYER --bots 3 --seed 3 --at 12"});
    }
    for (auto& [name, args] : shots) {
        std::string png = Shoot(name, args);
        ASSERT_TRUE(std::filesystem::exists(png)) << name;
        EXPECT_LT(DominantShare(png), 0.9) << name << " is nearly one colour";
    }
}
