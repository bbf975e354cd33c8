/*
 * Stands in for an ad service by writing each request into public fields that a test can read or
 * preset. No ad is loaded or displayed; Initialize alone calls back.
 */
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdService.h"

// An ad service with ads ready when told so, remembering what it was asked.
class FakeAdService : public cp::AdService {
public:
    bool childDirected = false, personalisedConsent = false, doNotSell = false;
    bool initializeSucceeds = true;
    int initializations = 0;
    // Indexed by the numeric value of the format, like loads and autoRetry; {} starts each format
    // as not ready.
    std::array<bool, cp::kAdFormatCount> ready{};
    std::array<int, cp::kAdFormatCount> loads{};
    std::array<bool, cp::kAdFormatCount> autoRetry{};
    std::vector<std::pair<cp::AdFormat, std::string>> shown;
    std::vector<cp::AdViewLayout> views;
    std::vector<cp::AdViewId> loadedViews, hiddenViews, destroyedViews;

    void SetChildDirected(bool on) override { childDirected = on; }
    void SetPersonalisedAdsConsent(bool on) override { personalisedConsent = on; }
    void SetDoNotSell(bool on) override { doNotSell = on; }
    void Initialize() override {
        ++initializations;
        // The callback runs before Initialize returns, so a handler attached later misses it.
        onInitialized(initializeSucceeds, initializeSucceeds ? "" : "no network");
    }
    // Counts the request but leaves ready alone; the test decides when an ad is there.
    void Load(cp::AdFormat f) override { ++loads[size_t(f)]; }
    bool IsLoaded(cp::AdFormat f) const override { return ready[size_t(f)]; }
    void Show(cp::AdFormat f, const std::string& placement) override { shown.push_back({f, placement}); }
    void SetAutoRetry(cp::AdFormat f, bool on) override { autoRetry[size_t(f)] = on; }
    cp::AdViewId CreateView(const cp::AdViewLayout& layout) override {
        views.push_back(layout);
        // The count after adding is the id: the first view gets 1, and its layout is views[id -
        // 1].
        return cp::AdViewId(views.size());
    }
    void LoadView(cp::AdViewId v) override { loadedViews.push_back(v); }
    void HideView(cp::AdViewId v) override { hiddenViews.push_back(v); }
    void DestroyView(cp::AdViewId v) override { destroyedViews.push_back(v); }

    int Loads(cp::AdFormat f) const { return loads[size_t(f)]; }
    int Shown(cp::AdFormat f) const {
        int n = 0;
        for (auto& [format, placement] : shown) n += format == f ? 1 : 0;
        return n;
    }
};
