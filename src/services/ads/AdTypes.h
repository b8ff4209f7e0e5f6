/*
 * Defines the types, states and providers that the ad code shares.
 */
#pragma once

#include <string_view>

#include "foundation/Namespaces.h"

namespace Services::Ads {

enum class AdType { Test, Interstitial, RewardedVideo, Banner };

enum class AdState {
    None,
    Init,
    Loading,
    Ready,
    Showing,
    Finished,
    Skipped,
    NoConnection = 97,
    NoAds = 98,
    Failed = 99,
};

enum class Provider { None, VantaAds, AdMob, AdColony, IronSource, FacebookAdNetwork };

enum class BannerPositon { TOP = 1, BOTTOM = 2 };

enum class BannerSize { SMART, BANNER, LARGE, RECTANGLE, CUSTOM };

// Relies on the numbering: Skipped is 6 and the failures start at 97, so a new failure needs a
// value of 97 or more, and any other state a lower one.
constexpr bool IsFailure(AdState state) {
    return state >= AdState::NoConnection;
}

std::string_view ToString(AdState state);
std::string_view ToString(Provider provider);

}  // namespace Services::Ads
