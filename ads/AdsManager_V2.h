#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdService.h"
#include "ads/Singleton.h"
#include "services/DelayExecuter.h"

namespace cp {

// The one component that talks to the ad service: starts it with the privacy
// flags of the player's age, keeps full-screen ads loaded and shows an
// interstitial when the match driver asks at the end of a round, at most every so often. Ads never hold
// up or change the game: a missing ad is skipped.
class AdsManager_V2 : public Singleton<AdsManager_V2> {
public:
    static constexpr const char* kTypeName = "AdsManager_V2";
    static constexpr float kRewardRetrySeconds = 30;
    enum class RewardedAdsType : int32_t { IN_SHOP = 0, END_GAME = 1 };

    std::function<void()> RewardAds_EarnedEvent = [] {};
    std::function<void()> RewardAds_ClosedEvent = [] {};
    std::function<void()> RewardAds_LoadedEvent = [] {};
    std::function<void()> RewardAds_LoadFailedEvent = [] {};
    RewardedAdsType selectedRewardedAdsType = RewardedAdsType::IN_SHOP;
    bool showAdOpenAds = false;
    int32_t timeIntervalShowInterstitialAds = 120;
    float lastTimeShowFullScreenAds = 0;
    bool canEarnAdsReward = false;
    bool debug = false;
    AdViewId bannerAdView = 0;
    AdViewId standardBannerAdView = 0, largeBannerAdView = 0, IABBannerAdView = 0, smartBannerAdView = 0,
             adaptiveBannerAdView = 0;
    AdViewId nativeAdView = 0, nativeAdView2 = 0;
    // The shipped service shows nothing; tests and other builds hand in their own before the first frame.
    std::shared_ptr<AdService> service;

    int32_t realRewardAmount() const { return realRewardAmount_; }
    void realRewardAmount(int32_t v) { realRewardAmount_ = v; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Sets the privacy flags for `age` and (re)starts the service.
    void InitializeForAge(int age);

    void ShowInterstitialAds(const std::string& adPlacement);
    void ShowRewardedAds(RewardedAdsType rewardedAdsType, const std::string& adPlacement);
    void SetRewardAdType(RewardedAdsType type) { selectedRewardedAdsType = type; }
    bool IsRewardedAdsLoaded() const;
    void ShowRewardedInterstitialAds(const std::string& adPlacement);
    bool IsRewardedInterstitialAds() const;
    void ShowAppOpenAds(const std::string& adPlacement);

    void InitializeBannerAds();
    void ShowBannerAds(int32_t type);
    void HideAllBannerAds();
    void InitializeNativeAds();
    void ShowNativeAd(const std::string& adPlacement);
    void HideAllNativeAds();

    void LoadInterstitialAd() { Load(AdFormat::INTERSTITIAL); }
    void LoadRewardAd() { Load(AdFormat::REWARDED); }
    void LoadRewardedInterstitialAds() { Load(AdFormat::REWARDED_INTERSTITIAL); }
    void LoadAppOpenAds() { Load(AdFormat::APP_OPEN); }

    // Seconds since start-up: the clock the interval is measured on.
    float Now() const;

private:
    void OnInitialized(bool success, const std::string& error);
    void SubscribeFullScreenNotifications();
    void Subscribe(AdFormat format);
    void Load(AdFormat format);
    void Show(AdFormat format, const std::string& adPlacement);
    void Note(const std::string& line) const;
    AdNotifications& Of(AdFormat f) { return service->Notifications(f); }

    DelayExecuter delayExecuter{this};
    int32_t realRewardAmount_ = 0;
    bool subscribed_ = false;
    Event<bool, const std::string&>::Token initToken_ = 0;
};

}  // namespace cp
