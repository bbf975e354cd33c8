#pragma once

namespace cp {

class AdService;

// The privacy flags an ad service is given for a player's stated age.
struct AdPrivacy {
    // The stored age, in whole years, and what counts when none is stored.
    static constexpr const char* kAgeKey = "PLAYER_YEAR_OLD";
    static constexpr int kDefaultAge = 18;

    bool childDirected = false;       // under 13
    bool personalisedConsent = false;  // over 15
    bool doNotSell = false;           // under 16

    static AdPrivacy ForAge(int age);
    void ApplyTo(AdService& service) const;
};

}  // namespace cp
