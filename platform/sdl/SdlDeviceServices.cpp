#include "platform/sdl/SdlDeviceServices.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <vector>

#include "platform/input/GamepadSeats.h"
#include "platform/base/Log.h"

namespace cp {

void SdlDeviceServices::Vibrate(int seat) {
    std::vector<int> pads;
    if (seat < 0)
        pads = seats_.Pads();
    else if (std::optional<int> pad = seats_.PadAt(seat))
        pads.push_back(*pad);
    bool rumbled = false;
    // An id with no open controller is passed over, and one pad that accepts the rumble is enough
    // to count as success.
    for (int id : pads)
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id))
            rumbled |= SDL_GameControllerRumble(pad, kRumbleStrength, kRumbleStrength, kRumbleMs) == 0;
    if (rumbled || toldNoRumble_) return;
    toldNoRumble_ = true;
    Log::Info("No gamepad to vibrate; vibration is skipped");
}

void SdlDeviceServices::KeepAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

namespace {

// SDL hands the address to xdg-open in a process of its own and cannot tell
// whether it ran, so a missing opener is looked for first.
bool OpenerOnPath() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && access((dir + "/xdg-open").c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool SdlDeviceServices::OpenUrl(const std::string& url) {
    if (OpenerOnPath() && SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("Could not open " + url + ": " + (OpenerOnPath() ? SDL_GetError() : "no xdg-open to open it with"));
    // Without a browser the player still gets the address: on screen and ready to paste.
    bool copied = SDL_SetClipboardText(url.c_str()) == 0;
    onNotice(std::string(kNoBrowserNotice) + url + (copied ? " (copied)" : ""));
    return false;
}

void SdlDeviceServices::Share(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("Could not copy to the clipboard: ") + SDL_GetError());
        return;
    }
    // Reached only when the copy succeeded, so the notice never announces text that isn't on the
    // clipboard.
    onNotice(kSharedNotice);
}

}  // namespace cp
