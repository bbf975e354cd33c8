#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/base/Vec2.h"

namespace cp {

// The full-screen ad formats a mediation service offers.
enum class AdFormat { INTERSTITIAL = 0, REWARDED = 1, REWARDED_INTERSTITIAL = 2, APP_OPEN = 3 };
constexpr int kAdFormatCount = 4;

// What a service reports about one format.
struct AdNotifications {
    Event<> loaded;
    Event<const std::string&> loadFailed;
    Event<> opening;
    Event<> opened;
    Event<const std::string&> openFailed;
    Event<> closed;
    Event<> earned;  // rewarded formats only
};

// A banner or native view the service draws over the game.
using AdViewId = int32_t;  // 0: none
struct AdViewLayout {
    enum class Kind { BANNER, NATIVE };
    enum class Anchor { BOTTOM_CENTER, TOP_LEFT, TOP_RIGHT };
    Kind kind = Kind::BANNER;
    Anchor anchor = Anchor::BOTTOM_CENTER;
    Vec2 offset;
    Vec2 size{320, 50};  // 0: the format's own size
    Color background = Color::Clear();
};

// The ad-mediation service the game talks to. Everything is fire-and-forget:
// answers come back as notifications, and nothing waits for them.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void SetChildDirected(bool on) = 0;
    virtual void SetPersonalisedAdsConsent(bool on) = 0;
    virtual void SetDoNotSell(bool on) = 0;
    // Answered by onInitialized(success, error).
    virtual void Initialize() = 0;
    Event<bool, const std::string&> onInitialized;

    virtual void Load(AdFormat format) = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    // An empty placement shows the format's default placement.
    virtual void Show(AdFormat format, const std::string& placement) = 0;
    virtual void SetAutoRetry(AdFormat format, bool on) = 0;
    AdNotifications& Notifications(AdFormat format) { return notifications_[size_t(format)]; }

    virtual AdViewId CreateView(const AdViewLayout& layout) = 0;
    virtual void LoadView(AdViewId view) = 0;
    virtual void HideView(AdViewId view) = 0;
    virtual void DestroyView(AdViewId view) = 0;
    Event<AdViewId> onViewLoaded;
    Event<AdViewId, const std::string&> onViewLoadFailed;

private:
    std::array<AdNotifications, kAdFormatCount> notifications_;
};

}  // namespace cp
