#pragma once
#include "ads/AdService.h"

namespace cp {

// The service this build ships with: it starts, but never has an ad to show
// and never talks to anyone, so players see no ads and nothing leaves the device.
class OfflineAdService : public AdService {
public:
    void SetChildDirected(bool) override {}
    void SetPersonalisedAdsConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    void Initialize() override { onInitialized(true, ""); }
    void Load(AdFormat) override {}
    bool IsLoaded(AdFormat) const override { return false; }
    void Show(AdFormat, const std::string&) override {}
    void SetAutoRetry(AdFormat, bool) override {}
    AdViewId CreateView(const AdViewLayout&) override { return 0; }
    void LoadView(AdViewId) override {}
    void HideView(AdViewId) override {}
    void DestroyView(AdViewId) override {}
};

}  // namespace cp
