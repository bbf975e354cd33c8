/*
 * Asks for an app-open ad when the registered component is enabled, and shows it from the loaded
 * handler with no further call.
 */
#include "ads/AppOpenAds.h"

#include "ads/OfflineAdService.h"

namespace cp {

void AppOpenAds::Awake() {
    Singleton::Awake();
    if (!service) service = std::make_shared<OfflineAdService>();
}

void AppOpenAds::OnEnable() {
    if (!IsTheInstance()) return;
    // Handlers go in before the load, so an answer given from inside Load is not missed.
    Subscribe();
    service->Load(AdFormat::APP_OPEN);
}

void AppOpenAds::Subscribe() {
    // OnEnable may run again; a second set of handlers would show one loaded ad twice.
    if (subscribed_) return;
    subscribed_ = true;
    AdNotifications& n = service->Notifications(AdFormat::APP_OPEN);
    n.loaded.Add(*this, [this] {
        Log::Info("AppOpenAds => loaded");
        isLoaded = true;
        service->Show(AdFormat::APP_OPEN, "");
    });
    n.loadFailed.Add(*this, [this](const std::string& e) {
        Log::Info("AppOpenAds => failed to load: " + e);
        isLoaded = false;
    });
    n.opened.Add(*this, [] { Log::Info("AppOpenAds => opened"); });
    n.openFailed.Add(*this, [](const std::string& e) { Log::Info("AppOpenAds => failed to open: " + e); });
    n.closed.Add(*this, [] { Log::Info("AppOpenAds => closed"); });
}

}  // namespace cp
