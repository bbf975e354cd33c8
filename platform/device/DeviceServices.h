#pragma once
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace cp {

// What the device offers besides screen and sound.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    // seat -1: every controller.
    virtual void Vibrate(int seat) = 0;
    virtual void KeepAwake(bool on) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void Share(const std::string& text) = 0;

    // A short message for the player (what a share did, say) that the overlay may show.
    Event<const std::string&> onNotice;
};

}  // namespace cp
