#pragma once
#include <memory>

#include "ads/AdService.h"
#include "ads/Singleton.h"

namespace cp {

// Shows an app-open ad the moment one has loaded.
class AppOpenAds : public Singleton<AppOpenAds> {
public:
    static constexpr const char* kTypeName = "AppOpenAds";

    std::shared_ptr<AdService> service;
    bool isLoaded = false;

    void Awake() override;
    void OnEnable() override;

private:
    void Subscribe();
    bool subscribed_ = false;
};

}  // namespace cp
