/*
 * Appends each vibration, address and shared text to a public list in call order, and keeps only
 * the latest keep-awake setting, so that a caller can read the requests back.
 */
#pragma once
#include "platform/device/DeviceServices.h"
#include <string>
#include <vector>

namespace cp {

// Headless services: remembers what was asked.
class RecordingDeviceServices : public DeviceServices {
public:
    void Vibrate(int seat) override { vibrations.push_back(seat); }
    void KeepAwake(bool on) override { keepAwake = on; }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        // Reports success although nothing is opened.
        return true;
    }
    void Share(const std::string& text) override { shared.push_back(text); }

    std::vector<int> vibrations;
    bool keepAwake = false;
    std::vector<std::string> openedUrls;
    std::vector<std::string> shared;
};

}  // namespace cp
