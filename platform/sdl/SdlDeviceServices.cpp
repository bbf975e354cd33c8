#include "platform/sdl/SdlDeviceServices.h"

#include <SDL.h>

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

bool SdlDeviceServices::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("Could not open " + url + ": " + SDL_GetError());
    return false;
}

void SdlDeviceServices::Share(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("Could not copy to the clipboard: ") + SDL_GetError());
        return;
    }
    onNotice(kSharedNotice);
}

}  // namespace cp
