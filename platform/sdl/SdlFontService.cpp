/*
 * Turns text into textures and sizes for the frame being drawn, through two caches stamped with
 * one shared frame counter. A line is looked up first as a finished texture; on a miss it is
 * rendered with a font that is itself opened on demand, then handed to the backend. The owner must
 * end each frame here, since that call alone advances the counter and frees stale entries.
 */
#include "platform/sdl/SdlFontService.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/base/Log.h"

namespace cp {

namespace {

const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
// A line not drawn, or a font size not used, for this many frames is let go.
constexpr long kKeepFrames = 90;
constexpr int kMaxPixelSize = 1024;

// Lets go of the entries not used for kKeepFrames.
template <class Map, class Release>
void DropUnused(Map& map, long frame, Release release) {
    // With 90 frames to keep, an entry last used at frame 10 survives frame 100 and goes at 101.
    // Erasing returns the next iterator, so the loop advances itself only past entries it keeps.
    for (auto it = map.begin(); it != map.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            release(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

std::string SdlFontService::FindFont() {
    for (const char* f : kFontFiles)
        if (std::filesystem::exists(f)) return f;
    return {};
}

// The backend is held by reference and used again in the destructor, so it must outlive this
// object.
SdlFontService::SdlFontService(RenderBackend& backend) : backend_(backend), path_(FindFont()) {
    if (TTF_Init() != 0) Log::Error(std::string("TTF_Init failed: ") + TTF_GetError());
    if (path_.empty()) Log::Error("No font found: install fonts-quicksand or fonts-dejavu-core");
}

SdlFontService::~SdlFontService() {
    for (auto& [key, c] : lines_) backend_.DestroyTexture(c.line.texture);
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [key, f] : fonts_) TTF_CloseFont(f.font);
    TTF_Quit();
}

TTF_Font* SdlFontService::Font(int pixelSize, int outlinePx) {
    if (path_.empty()) return nullptr;
    // Sizes 0 and 1 share one font, as do 1024 and 5000; a negative outline counts as none.
    auto key = std::make_pair(std::clamp(pixelSize, 1, kMaxPixelSize), std::max(outlinePx, 0));
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font;
    }
    TTF_Font* f = TTF_OpenFont(path_.c_str(), key.first);
    if (!f) {
        Log::Error("TTF_OpenFont " + path_ + ": " + TTF_GetError());
        return nullptr;
    }
    // The outline is a setting of the font object, so it is part of the key and set just once.
    TTF_SetFontOutline(f, key.second);
    fonts_[key] = {f, frame_};
    return f;
}

Vec2 SdlFontService::Measure(const std::string& utf8, int pixelSize) {
    TTF_Font* f = Font(pixelSize, 0);
    if (!f) return {};
    int w = 0, h = 0;
    if (!utf8.empty()) TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
    // The height is the font's, so empty text measures zero wide but a full line high.
    return {float(w), float(TTF_FontHeight(f))};
}

TextLine SdlFontService::Line(const std::string& utf8, int pixelSize, int outlinePx) {
    // The text comes last, so colons inside it cannot make two different requests share a key.
    std::string key = std::to_string(pixelSize) + ":" + std::to_string(outlinePx) + ":" + utf8;
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.line;
    }
    TTF_Font* f = Font(pixelSize, outlinePx);
    if (!f || utf8.empty()) return {};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Freeing null does nothing, so this also serves a failed render.
    SDL_FreeSurface(rendered);
    if (!rgba) {
        Log::Error(std::string("Text rendering failed: ") + TTF_GetError());
        return {};
    }
    // A surface row may be padded beyond its pixels, so rows are packed one by one: at width 3 row
    // 2 starts at byte 24, whatever the pitch.
    std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[size_t(y) * size_t(rgba->w) * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    TextLine line{backend_.CreateTexture(rgba->w, rgba->h, pixels.data()), {float(rgba->w), float(rgba->h)}};
    SDL_FreeSurface(rgba);
    lines_[key] = {line, frame_};
    return line;
}

void SdlFontService::EndFrame() {
    ++frame_;
    DropUnused(lines_, frame_, [this](const Cached& c) { backend_.DestroyTexture(c.line.texture); });
    DropUnused(fonts_, frame_, [](const OpenFont& f) { TTF_CloseFont(f.font); });
}

}  // namespace cp
