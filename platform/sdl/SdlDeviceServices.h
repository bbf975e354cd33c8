#pragma once
#include <cstdint>
#include <string>

#include "platform/device/DeviceServices.h"

namespace cp {

class GamepadSeats;

// The desktop's device services. Vibration rumbles the seat's gamepad (or
// every pad, for seat -1); without one it does nothing and says so once in
// the log. Sharing copies the text to the clipboard and raises a notice.
class SdlDeviceServices : public DeviceServices {
public:
    static constexpr const char* kSharedNotice = "Copied to the clipboard";
    static constexpr const char* kNoBrowserNotice = "No browser opened: ";
    static constexpr uint16_t kRumbleStrength = 0xC000;
    static constexpr uint32_t kRumbleMs = 250;

    explicit SdlDeviceServices(const GamepadSeats& seats) : seats_(seats) {}

    void Vibrate(int seat) override;
    void KeepAwake(bool on) override;
    bool OpenUrl(const std::string& url) override;
    void Share(const std::string& text) override;

private:
    const GamepadSeats& seats_;
    bool toldNoRumble_ = false;
};

}  // namespace cp
