/*
 * Turns ad states and providers into their names for display or logs. The views point at string
 * literals, so they stay valid for the whole run. Neither switch has a default, which lets the
 * compiler warn when a new enumerator has no case.
 */
#include "services/ads/AdTypes.h"

namespace Services::Ads {

std::string_view ToString(AdState state) {
    switch (state) {
        case AdState::None: return "None";
        case AdState::Init: return "Init";
        case AdState::Loading: return "Loading";
        case AdState::Ready: return "Ready";
        case AdState::Showing: return "Showing";
        case AdState::Finished: return "Finished";
        case AdState::Skipped: return "Skipped";
        case AdState::NoConnection: return "NoConnection";
        case AdState::NoAds: return "NoAds";
        case AdState::Failed: return "Failed";
    }
    // Reached only by a number that matches no enumerator, such as 50.
    return {};
}

std::string_view ToString(Provider provider) {
    switch (provider) {
        case Provider::None: return "None";
        case Provider::VantaAds: return "VantaAds";
        case Provider::AdMob: return "AdMob";
        case Provider::AdColony: return "AdColony";
        case Provider::IronSource: return "IronSource";
        case Provider::FacebookAdNetwork: return "FacebookAdNetwork";
    }
    return {};
}

}  // namespace Services::Ads
