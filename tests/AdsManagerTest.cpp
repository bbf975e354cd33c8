/*
 * Checks the ad scheduler against a fake ad service that counts loads and shows and lets a test
 * fire the service's notifications by hand. The first fixture runs the manager alone over a
 * temporary store, and the second runs it in the main scene, where finished rounds ask for ads. In
 * both, settings, service and options must be in place before the manager starts, because the
 * tests look at what it did with them at start-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineFixture.h"
#include "FakeAdService.h"
#include "MainOverlayFixture.h"
#include "ads/AdPrivacy.h"
#include "ads/AdsCountdown.h"
#include "ads/AdsManager_V2.h"
#include "ads/AppOpenAds.h"
#include "ads/OfflineAdService.h"
#include "platform/overlay/Label.h"
#include "platform/store/Settings.h"

using namespace cp;
using F = AdFormat;

namespace {

// An ad scheduler alone in a scene over a fresh store, with an ad service whose ads are ready on demand.
class AdsManagerTest : public EngineFixture {
protected:
    std::string dataDir;
    std::shared_ptr<FakeAdService> service = std::make_shared<FakeAdService>();
    AdsManager_V2* ads = nullptr;

    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so the template has to be a
        // writable array. A new directory per test keeps a stored age from reaching the next test.
        char tmpl[] = "/tmp/cp-ads-XXXXXX";
        dataDir = mkdtemp(tmpl);
        engine.OpenStorage(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // Makes the manager with the service in place, and lets it start.
    AdsManager_V2* Make() {
        Object* o = scene().CreateObject("Ads");
        // The object stays inactive while the service is assigned, so the manager first becomes
        // active with the fake already in place. The single frame afterwards lets its start-up
        // run.
        o->SetActive(false);
        ads = o->AddComponent<AdsManager_V2>();
        ads->service = service;
        o->SetActive(true);
        Frames(1);
        return ads;
    }
};

}  // namespace

TEST_F(AdsManagerTest, PrivacyFlagsFollowTheStoredAge) {
    // The cases sit on both sides of each limit: 12 is child-directed and 13 is not, while 15 is
    // still do-not-sell and 16 switches to personalised consent.
    struct Case {
        int age;
        bool child, consent, doNotSell;
    } cases[] = {{12, true, false, true},   {13, false, false, true}, {14, false, false, true},
                 {15, false, false, true},  {16, false, true, false}, {18, false, true, false}};
    for (const Case& c : cases) {
        AdPrivacy p = AdPrivacy::ForAge(c.age);
        EXPECT_EQ(p.childDirected, c.child) << c.age;
        EXPECT_EQ(p.personalisedConsent, c.consent) << c.age;
        EXPECT_EQ(p.doNotSell, c.doNotSell) << c.age;
    }
    // Stored before Make, since the flags are expected on the service as soon as the manager has
    // started. Age 14 falls in the middle band, where do-not-sell is the one flag set.
    engine.settings().SetInt(AdPrivacy::kAgeKey, 14);
    Make();
    EXPECT_FALSE(service->childDirected);
    EXPECT_FALSE(service->personalisedConsent);
    EXPECT_TRUE(service->doNotSell);
    EXPECT_EQ(service->initializations, 1);
}

TEST_F(AdsManagerTest, NoStoredAgeCountsAsEighteen) {
    Make();
    EXPECT_TRUE(service->personalisedConsent);
    EXPECT_FALSE(service->childDirected || service->doNotSell);
}

TEST_F(AdsManagerTest, ReadyServiceGetsOneOfEachFullScreenAdLoadedWithRetries) {
    Make();
    EXPECT_EQ(service->Loads(F::INTERSTITIAL), 1);
    EXPECT_EQ(service->Loads(F::REWARDED), 1);
    EXPECT_EQ(service->Loads(F::REWARDED_INTERSTITIAL), 1);
    // App-open ads are not part of the start-up loading; their count stays at 0 until something
    // else asks for one.
    EXPECT_EQ(service->Loads(F::APP_OPEN), 0);
    EXPECT_TRUE(service->autoRetry[size_t(F::INTERSTITIAL)]);
    EXPECT_TRUE(service->autoRetry[size_t(F::REWARDED)]);
}

TEST_F(AdsManagerTest, FailedStartLoadsNothing) {
    service->initializeSucceeds = false;
    Make();
    for (int f = 0; f < kAdFormatCount; ++f) EXPECT_EQ(service->loads[size_t(f)], 0) << f;
}

TEST_F(AdsManagerTest, ClosedAndFailedAdsAreReloaded) {
    Make();
    bool earned = false, closed = false;
    // The flag is read inside the callback, which proves that it is already set when the earned
    // event is raised and not only some time later.
    ads->RewardAds_EarnedEvent = [&] { earned = ads->canEarnAdsReward; };
    ads->RewardAds_ClosedEvent = [&] { closed = true; };

    service->Notifications(F::INTERSTITIAL).closed();
    EXPECT_EQ(service->Loads(F::INTERSTITIAL), 2);

    service->Notifications(F::REWARDED).earned();
    EXPECT_TRUE(earned);
    service->Notifications(F::REWARDED).closed();
    EXPECT_TRUE(closed);
    // Closing takes the right to a reward away again, so one viewing cannot pay out twice.
    EXPECT_FALSE(ads->canEarnAdsReward);
    EXPECT_EQ(service->Loads(F::REWARDED), 2);

    // A rewarded ad that fails to open is loaded again after a delay of about 30 s: the count is
    // still 2 at 29.5 s and has become 3 by 30.5 s.
    service->Notifications(F::REWARDED).openFailed("busy");
    Seconds(29.5f);
    EXPECT_EQ(service->Loads(F::REWARDED), 2);
    Seconds(1);
    EXPECT_EQ(service->Loads(F::REWARDED), 3);

    // This format reloads at once after a close and after a failed opening, with no time passing
    // between: one load at start plus these two makes 3.
    service->Notifications(F::REWARDED_INTERSTITIAL).closed();
    service->Notifications(F::REWARDED_INTERSTITIAL).openFailed("busy");
    EXPECT_EQ(service->Loads(F::REWARDED_INTERSTITIAL), 3);
    service->Notifications(F::APP_OPEN).openFailed("busy");
    EXPECT_EQ(service->Loads(F::APP_OPEN), 1);

    // An app-open ad shows the moment it loads only when the scene asks for that.
    service->ready[size_t(F::APP_OPEN)] = true;
    service->Notifications(F::APP_OPEN).loaded();
    EXPECT_EQ(service->Shown(F::APP_OPEN), 0);
    ads->showAdOpenAds = true;
    service->Notifications(F::APP_OPEN).loaded();
    EXPECT_EQ(service->Shown(F::APP_OPEN), 1);
}

TEST_F(AdsManagerTest, BannersAndNativeViewsOnlyForKnownSizesAndPlacements) {
    Make();
    ads->ShowBannerAds(1);  // no pre-made view of that size in this scene
    ads->InitializeBannerAds();
    ASSERT_EQ(service->views.size(), 1u);
    EXPECT_EQ(service->views[0].anchor, AdViewLayout::Anchor::BOTTOM_CENTER);
    // A recognisable id is planted for the large banner, so the load list shows which view type 1
    // picked. Types -1 and 5 match no size and must add nothing to the list.
    ads->largeBannerAdView = 7;
    for (int type : {-1, 5, 1}) ads->ShowBannerAds(type);
    EXPECT_EQ(service->loadedViews, (std::vector<AdViewId>{1, 7}));

    ads->InitializeNativeAds();
    ASSERT_EQ(service->views.size(), 3u);
    EXPECT_EQ(service->views[1].size, Vec2(360, 300));
    EXPECT_EQ(service->views[2].anchor, AdViewLayout::Anchor::TOP_RIGHT);
    ads->ShowNativeAd("somewhere_else");
    ads->ShowNativeAd("test_native_placement_right");
    EXPECT_EQ(service->loadedViews.back(), ads->nativeAdView2);
    // Two banner loads came before, so a total of 3 means that the unknown placement loaded
    // nothing and the right-hand one loaded once.
    EXPECT_EQ(service->loadedViews.size(), 3u);
}

TEST_F(AdsManagerTest, ASecondManagerGoesAndOneIsMadeWhenAskedForWithNone) {
    Make();
    Object* second = scene().CreateObject("More ads");
    second->AddComponent<AdsManager_V2>();
    // The newcomer removes itself within a frame and leaves Instance pointing at the first
    // manager.
    Frames(1);
    EXPECT_EQ(AdsManager_V2::Instance(), ads);
    EXPECT_EQ(scene().Find("More ads"), nullptr);
    ads->object().Destroy();
    Frames(1);
    EXPECT_EQ(AdsManager_V2::Instance(), nullptr);
    // The overload that takes a scene makes a manager when there is none, whereas the plain one
    // has just returned null.
    AdsManager_V2* made = AdsManager_V2::Instance(scene());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name, "AdsManager_V2 (Singleton)");
}

TEST_F(AdsManagerTest, CountdownLabelCountsDownThenHides) {
    Object* o = scene().CreateObject("Countdown");
    auto* label = o->AddComponent<Label>();
    auto* countdown = o->AddComponent<AdsCountdown>();
    // The label is hidden by scaling its object to 0, not by deactivating it, so the component can
    // go on running.
    EXPECT_FLOAT_EQ(o->LocalScale().x, 0);
    countdown->StartCountdown(3);
    EXPECT_FLOAT_EQ(o->LocalScale().x, 1);
    Seconds(1);
    EXPECT_EQ(label->text, "Ads will display after 2s");
    // Together with the first second this makes 3.1 s, just past the 3 s countdown.
    Seconds(2.1f);
    EXPECT_FALSE(countdown->canCountdown);
    EXPECT_FLOAT_EQ(countdown->currentTime, 0);
    EXPECT_FLOAT_EQ(o->LocalScale().x, 0);
}

// The scheduler in the main scene, answering the driver's requests at each round's end.
class RoundEndAds : public MainOverlayFixture {
protected:
    // The fake game takes its script from static fields, so they are set before the round is
    // requested. The wait adds 1.5 s ahead of the round and 0.5 s after it for the end to be
    // handled.
    void PlayRoundEndingAfter(float seconds) {
        FakeGame::reportAfter = seconds;
        FakeGame::nextScores = {{PLAYER::BLUE, 1}};
        gm->SetGameListToPlay({GAME_NAME::PONG});
        Seconds(1.5f + seconds + 0.5f);
    }
};

TEST_F(RoundEndAds, AnInterstitialOnlyOnceTwoMinutesHavePassed) {
    Start();
    ads->ready[size_t(F::INTERSTITIAL)] = true;
    // This round ends roughly 12 s after start-up, far short of two minutes, so even a ready ad
    // must not show.
    PlayRoundEndingAfter(10);
    EXPECT_EQ(ads->Shown(F::INTERSTITIAL), 0);
    PlayRoundEndingAfter(110);  // ends some 125 s after start-up
    EXPECT_EQ(ads->Shown(F::INTERSTITIAL), 1);
    EXPECT_EQ(ads->shown.back().second, "");
    ads->ready[size_t(F::INTERSTITIAL)] = false;
    PlayRoundEndingAfter(5);
    EXPECT_EQ(ads->Shown(F::INTERSTITIAL), 1);
}

TEST_F(RoundEndAds, TheShippedServiceShowsNothing) {
    // Cleared before Start so that the scene has to fall back on its own service; the cast below
    // checks that this is the offline one.
    options.adService = nullptr;
    Start();
    AdsManager_V2* manager = AdsManager_V2::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(dynamic_cast<OfflineAdService*>(manager->service.get()), nullptr);
    EXPECT_FALSE(manager->service->IsLoaded(F::INTERSTITIAL));
    EXPECT_NE(AppOpenAds::Instance(), nullptr);
}
