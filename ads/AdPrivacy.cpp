/*
 * Turns an age into three privacy flags and passes them on; at 15, for example, doNotSell alone is
 * set.
 */
#include "ads/AdPrivacy.h"

#include "ads/AdService.h"

namespace cp {

AdPrivacy AdPrivacy::ForAge(int age) { return {age < 13, age > 15, age < 16}; }

void AdPrivacy::ApplyTo(AdService& service) const {
    service.SetChildDirected(childDirected);
    service.SetPersonalisedAdsConsent(personalisedConsent);
    service.SetDoNotSell(doNotSell);
}

}  // namespace cp
