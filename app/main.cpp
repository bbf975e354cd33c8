#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/DemoScene.h"
#include "platform/Engine.h"
#include "platform/sdl/SdlApp.h"

namespace {

// The few options there are so far; false for anything else.
bool ParseOptions(int argc, char** argv, cp::SdlApp::Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--headless")
            out.headless = true;
        else if (arg == "--screenshot" && hasValue)
            out.screenshotPath = argv[++i];
        else if (arg == "--at" && hasValue)
            out.at = std::strtof(argv[++i], nullptr);
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    cp::SdlApp::Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: cornerparty [--headless] [--screenshot FILE.png] [--at SECONDS]\n");
        return 2;
    }
    cp::Engine engine;
    cp::RegisterDemoScene(engine);
    engine.LoadScene(cp::kDemoScene);
    cp::SdlApp app(engine, options);
    app.renderer().SetOverlay(cp::DrawDemoOverlay);
    return app.Run();
}
