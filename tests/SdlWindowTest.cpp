#include <gtest/gtest.h>

#include "platform/sdl/SdlWindow.h"

using namespace cp;

// Fullscreen covers the display with the window itself, so what SDL reports as its size is the real one.
TEST(SdlWindow, FullscreenCoversTheDisplayAndComesBackToItsSize) {
    SdlWindow window("test", 800, 450);
    ASSERT_TRUE(window.Ok());
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.window()), &display), 0);
    int w = 0, h = 0;
    window.ToggleFullscreen();
    EXPECT_TRUE(window.Fullscreen());
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, display.w);
    EXPECT_EQ(h, display.h);
    window.ToggleFullscreen();
    EXPECT_FALSE(window.Fullscreen());
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 450);
}
