#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/draw/FontService.h"

namespace cp {

// Text through SDL2_ttf in the game's rounded heavy face (Quicksand Bold,
// DejaVu Sans Bold when it is missing). One font object per size and outline,
// one texture per distinct line, each freed when it has not been used for a
// while: text that grows in passes through many sizes once.
class SdlFontService : public FontService {
public:
    explicit SdlFontService(RenderBackend& backend);
    ~SdlFontService() override;
    SdlFontService(const SdlFontService&) = delete;
    SdlFontService& operator=(const SdlFontService&) = delete;

    TextLine Line(const std::string& utf8, int pixelSize, int outlinePx) override;
    Vec2 Measure(const std::string& utf8, int pixelSize) override;
    void EndFrame() override;

    // The font file in use; empty when none was found.
    const std::string& FontPath() const { return path_; }
    // Font objects open now, one per size and outline in use.
    size_t OpenFonts() const { return fonts_.size(); }
    // The first font of the preference list that is installed.
    static std::string FindFont();

private:
    struct Cached {
        TextLine line;
        long lastUsed = 0;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        long lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize, int outlinePx);

    RenderBackend& backend_;
    std::string path_;
    std::map<std::pair<int, int>, OpenFont> fonts_;
    std::unordered_map<std::string, Cached> lines_;
    long frame_ = 0;
};

}  // namespace cp
