/*
 * Starts the ad service with the flags for the player's stored age, and once the service reports
 * success, subscribes to the full-screen formats and asks for the first ads. From there the
 * notifications drive the work: a closed ad, and some failures to open, lead to the next load. The
 * calls that show or hide something are thin wrappers that go through the one shared service
 * pointer, which Awake fills before Start uses it. Banner and native views are kept as ids, where
 * 0 means there is no view.
 */
#include "ads/AdsManager_V2.h"

#include "ads/AdPrivacy.h"
#include "ads/OfflineAdService.h"
#include "platform/store/Settings.h"

namespace cp {

void AdsManager_V2::Awake() {
    Singleton::Awake();
    // Only an empty slot is filled, so a service handed in beforehand is kept.
    if (!service) service = std::make_shared<OfflineAdService>();
}

void AdsManager_V2::Start() {
    // A duplicate that Singleton::Awake has sent to be destroyed must not start the service or
    // listen to it.
    if (!IsTheInstance()) return;
    lastTimeShowFullScreenAds = Now();
    // The listener has to be in place before InitializeForAge: OfflineAdService raises
    // onInitialized from inside Initialize, so a listener added afterwards would miss the answer.
    initToken_ =
        service->onInitialized.Add(*this, [this](bool ok, const std::string& error) { OnInitialized(ok, error); });
    InitializeForAge(engine().settings().GetInt(AdPrivacy::kAgeKey, AdPrivacy::kDefaultAge));
}

void AdsManager_V2::OnDestroy() {
    // The service is shared and may outlive this component, while the listener holds a pointer to
    // it.
    if (service) service->onInitialized.Remove(initToken_);
    Singleton::OnDestroy();
}

float AdsManager_V2::Now() const { return float(scene().clock().unscaledTime); }

void AdsManager_V2::InitializeForAge(int age) {
    // The flags go in before Initialize, so the service already has them when it starts.
    AdPrivacy::ForAge(age).ApplyTo(*service);
    service->Initialize();
}

void AdsManager_V2::OnInitialized(bool success, const std::string& error) {
    if (!success) {
        if (debug) Log::Error("AdsManager_V2 => the ad service failed to initialise: " + error);
        return;
    }
    Note("AdsManager_V2 => the ad service is ready");
    // Subscribing comes before the loads, so a service that answers from inside Load is heard.
    SubscribeFullScreenNotifications();
    LoadInterstitialAd();
    LoadRewardAd();
    LoadRewardedInterstitialAds();
}

void AdsManager_V2::SubscribeFullScreenNotifications() {
    // InitializeForAge can be called again, and each success leads back here. Without this guard
    // every handler would be added a second time and one closed ad would ask for two loads.
    if (subscribed_) return;
    subscribed_ = true;
    for (AdFormat f : {AdFormat::INTERSTITIAL, AdFormat::REWARDED}) {
        service->SetAutoRetry(f, true);
        Subscribe(f);
    }
    Subscribe(AdFormat::REWARDED_INTERSTITIAL);
    Subscribe(AdFormat::APP_OPEN);
    service->onViewLoaded.Add(*this, [](AdViewId) { Log::Info("Native ad loaded"); });
    service->onViewLoadFailed.Add(
        *this,
        [](AdViewId, const std::string& error) { Log::Info("Native ad failed to load with error code: " + error); });
}

// Every notification is noted; the ones that need an answer reload.
void AdsManager_V2::Subscribe(AdFormat f) {
    // Indexed by the value of AdFormat, so the order must match the enum: REWARDED_INTERSTITIAL is
    // 2 and picks "RewardedInterstitialAd".
    static constexpr const char* names[] = {"InterstitialAd", "RewardedAd", "RewardedInterstitialAd", "AppOpenAd"};
    std::string name = names[int(f)];
    AdNotifications& n = Of(f);
    // The handlers copy name, because they run long after this local is gone.
    n.loaded.Add(*this, [this, name] { Note(name + " loaded"); });
    n.loadFailed.Add(*this, [this, name](const std::string& e) { Note(name + " failed to load: " + e); });
    n.opening.Add(*this, [this, name] { Note(name + " opening"); });
    n.opened.Add(*this, [this, name, f] {
        if (f == AdFormat::INTERSTITIAL)
            Log::Info(name + " opened");
        else
            Note(name + " opened");
    });
    n.openFailed.Add(*this, [this, name](const std::string& e) { Note(name + " failed to open: " + e); });
    n.closed.Add(*this, [this, name] { Note(name + " closed"); });
    switch (f) {
        case AdFormat::INTERSTITIAL:
            n.closed.Add(*this, [this] { LoadInterstitialAd(); });
            break;
        case AdFormat::REWARDED:
            n.earned.Add(*this, [this] {
                Note("RewardedAd earned");
                // Set before the event, so a listener that reads the flag already finds it true.
                canEarnAdsReward = true;
                RewardAds_EarnedEvent();
            });
            n.closed.Add(*this, [this] {
                // The closed event runs before the flag is cleared, so its listener can still tell
                // whether this ad earned a reward. The next load comes last.
                RewardAds_ClosedEvent();
                canEarnAdsReward = false;
                LoadRewardAd();
            });
            n.loaded.Add(*this, [this] { RewardAds_LoadedEvent(); });
            n.loadFailed.Add(*this, [this](const std::string&) { RewardAds_LoadFailedEvent(); });
            n.openFailed.Add(*this, [this](const std::string&) {
                // A rewarded ad that fails to open waits 30 seconds before the next load; the
                // rewarded interstitial and app-open formats below load again at once.
                delayExecuter.Execute(kRewardRetrySeconds, [this](const DelayExecuter::Parameters&) { LoadRewardAd(); });
            });
            break;
        case AdFormat::REWARDED_INTERSTITIAL:
            n.closed.Add(*this, [this] { LoadRewardedInterstitialAds(); });
            n.openFailed.Add(*this, [this](const std::string&) { LoadRewardedInterstitialAds(); });
            break;
        case AdFormat::APP_OPEN:
            n.openFailed.Add(*this, [this](const std::string&) { LoadAppOpenAds(); });
            n.loaded.Add(*this, [this] {
                // The flag is read when the ad arrives, not when it was asked for, so a change
                // made during the load still counts.
                if (showAdOpenAds) ShowAppOpenAds("");
            });
            break;
    }
}

void AdsManager_V2::Load(AdFormat format) { service->Load(format); }

void AdsManager_V2::Show(AdFormat format, const std::string& adPlacement) {
    if (service->IsLoaded(format)) service->Show(format, adPlacement);
}

void AdsManager_V2::ShowInterstitialAds(const std::string& adPlacement) {
    // Both times are in seconds: with the last time at 10 and an interval of 120, a call at 129
    // returns here and one at 130 goes on.
    if (Now() < lastTimeShowFullScreenAds + float(timeIntervalShowInterstitialAds)) return;
    if (service->IsLoaded(AdFormat::INTERSTITIAL))
        service->Show(AdFormat::INTERSTITIAL, adPlacement);
    else
        Note("InterstitialAd is NOT loaded yet...");
}

void AdsManager_V2::ShowRewardedAds(RewardedAdsType rewardedAdsType, const std::string& adPlacement) {
    // Kept in this component only: the service is not told the type, and it changes even when no
    // ad appears.
    selectedRewardedAdsType = rewardedAdsType;
    service->Show(AdFormat::REWARDED, adPlacement);
}

bool AdsManager_V2::IsRewardedAdsLoaded() const { return service->IsLoaded(AdFormat::REWARDED); }

void AdsManager_V2::ShowRewardedInterstitialAds(const std::string& adPlacement) {
    Show(AdFormat::REWARDED_INTERSTITIAL, adPlacement);
}

bool AdsManager_V2::IsRewardedInterstitialAds() const { return service->IsLoaded(AdFormat::REWARDED_INTERSTITIAL); }

void AdsManager_V2::ShowAppOpenAds(const std::string& adPlacement) { Show(AdFormat::APP_OPEN, adPlacement); }

void AdsManager_V2::InitializeBannerAds() {
    // The old banner goes first, since its id is about to be overwritten and could not be
    // destroyed later.
    if (bannerAdView) service->DestroyView(bannerAdView);
    bannerAdView = service->CreateView({AdViewLayout::Kind::BANNER, AdViewLayout::Anchor::BOTTOM_CENTER, {}, {320, 50}, {}});
    service->LoadView(bannerAdView);
}

void AdsManager_V2::ShowBannerAds(int32_t type) {
    // The position is the meaning of type: 0 standard, 1 large, 2 IAB, 3 smart, 4 adaptive. The
    // range test must stay ahead of the indexing, and an id of 0 is skipped.
    const AdViewId views[] = {standardBannerAdView, largeBannerAdView, IABBannerAdView, smartBannerAdView,
                              adaptiveBannerAdView};
    if (type < 0 || type > 4 || !views[type]) return;
    service->LoadView(views[type]);
}

void AdsManager_V2::HideAllBannerAds() {
    if (bannerAdView) service->HideView(bannerAdView);
}

void AdsManager_V2::InitializeNativeAds() {
    // The loop goes over pointers so that it can zero the members themselves; no destroyed id is
    // left behind if the creation below changes.
    for (AdViewId* v : {&nativeAdView, &nativeAdView2}) {
        if (*v) service->DestroyView(*v);
        *v = 0;
    }
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    nativeAdView = service->CreateView({AdViewLayout::Kind::NATIVE, AdViewLayout::Anchor::TOP_LEFT, {0, 0}, {360, 300}, grey});
    nativeAdView2 = service->CreateView({AdViewLayout::Kind::NATIVE, AdViewLayout::Anchor::TOP_RIGHT, {0, 0}, {360, 300}, grey});
}

void AdsManager_V2::ShowNativeAd(const std::string& adPlacement) {
    if (adPlacement == "test_native_placement_left" && nativeAdView) service->LoadView(nativeAdView);
    if (adPlacement == "test_native_placement_right" && nativeAdView2) service->LoadView(nativeAdView2);
}

void AdsManager_V2::HideAllNativeAds() {
    for (AdViewId v : {nativeAdView, nativeAdView2})
        if (v) service->HideView(v);
}

void AdsManager_V2::Note(const std::string& line) const {
    if (debug) Log::Info(line);
}

}  // namespace cp
