/*
 * Turns one configured entry into a live provider object, passing on its ids and its starting
 * weight.
 */
#include "services/ads/AdsSettings.h"

#include "services/ads/providers/IronSourceProvider.h"
#include "services/ads/providers/PlaceholderProviders.h"

namespace Services::Ads {

// The caller owns the result and must be ready for null. The entry is not checked here, so one
// with an empty AppID still gives a provider.
std::unique_ptr<AdProviderBase> AdsSettings::ProviderData::GetNewProviderInstance(AdsManager& manager) const {
    const AdProviderID& ids = CurrentPlatformID();
    switch (provider) {
        case Provider::VantaAds: return std::make_unique<VantaAdsProvider>(manager, ids, defaultProbability);
        case Provider::AdMob: return std::make_unique<AdMobProvider>(manager, ids, defaultProbability);
        case Provider::AdColony: return std::make_unique<AdColonyProvider>(manager, ids, defaultProbability);
        case Provider::IronSource: return std::make_unique<IronSourceProvider>(manager, ids, defaultProbability);
        case Provider::FacebookAdNetwork:
            return std::make_unique<FacebookAdNetworkProvider>(manager, ids, defaultProbability);
        case Provider::None: break;
    }
    // Reached for None, as each of the other cases returns.
    return nullptr;
}

}  // namespace Services::Ads
