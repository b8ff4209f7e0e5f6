/*
 * Describes the ad setup as JSON-mapped data: the networks with their ids and weights, and the
 * switches for starting and preloading.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "services/ads/AdTypes.h"

namespace Services::Ads {

// Declared rather than included, because AdProviderBase.h itself includes this header.
class AdProviderBase;
class AdsManager;

struct AdProviderID {
    std::string AppID;
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardID;

    JSON_FIELDS(AppID, BannerID, InterstitialID, RewardID)
};

// The "ads" section of the application's settings.
struct AdsSettings {
    struct ProviderData {
        Provider provider = Provider::None;
        // Weights are relative and need not add up to 1: with 1 and 3, the second is drawn three
        // times in four.
        float defaultProbability = 0;  // its weight in the draw
        AdProviderID Android;
        AdProviderID iOS;

        JSON_FIELDS(provider, defaultProbability, Android, iOS)

        const AdProviderID& CurrentPlatformID() const { return Android; }
        // The ad unit ids are not checked, just the kind and AppID.
        bool isValid() const { return provider != Provider::None && !CurrentPlatformID().AppID.empty(); }
        // Null for a kind that names no network.
        std::unique_ptr<AdProviderBase> GetNewProviderInstance(AdsManager& manager) const;
    };

    std::vector<ProviderData> providers;
    bool AutoStart = true;
    bool PreloadInterstitial = false;
    bool PreloadRewardedVideo = false;

    JSON_FIELDS(providers, AutoStart, PreloadInterstitial, PreloadRewardedVideo)
};

}  // namespace Services::Ads
