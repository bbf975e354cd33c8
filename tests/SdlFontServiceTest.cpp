#include <gtest/gtest.h>

#include "platform/sdl/SdlFontService.h"
#include "tests/CaptureRenderBackend.h"

using namespace cp;

// Text growing in passes through many sizes once; those fonts are let go, the size still drawn stays.
TEST(SdlFontService, FontSizesNoLongerUsedAreClosedAndTheOneInUseStays) {
    CaptureRenderBackend backend;
    SdlFontService fonts(backend);
    if (fonts.FontPath().empty()) GTEST_SKIP() << "no font installed";
    for (int size = 10; size < 50; ++size) {
        fonts.Line("GO!", size, 0);
        fonts.EndFrame();
    }
    EXPECT_EQ(fonts.OpenFonts(), 40u);
    // As the draw list does each frame: measure, then the line.
    for (int frame = 0; frame < 200; ++frame) {
        EXPECT_GT(fonts.Measure("GO!", 49).x, 0);
        TextLine line = fonts.Line("GO!", 49, 0);
        ASSERT_NE(line.texture, 0u);
        fonts.EndFrame();
    }
    EXPECT_EQ(fonts.OpenFonts(), 1u);
    EXPECT_GT(fonts.Measure("GO!", 30).x, 0) << "a closed size opens again when asked for";
}
