#pragma once

#include <functional>

#include "platform/ads/AdDisplay.h"
#include "platform/ads/AdNetwork.h"

namespace Platform {

// Stands in for an ad network: it has a plainly labelled ad whenever the device is online, and raises the notices
// of a real network in their order.
class PlaceholderAdNetwork final : public AdNetwork {
public:
    static constexpr float AD_SECONDS = 5;

    // The display is asked for only when something is to be shown.
    explicit PlaceholderAdNetwork(std::function<AdDisplay&()> display);

    void Init(const std::string& appKey) override;

    void LoadBanner(const BannerFormat& format) override;
    void DisplayBanner() override;
    void HideBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;

private:
    std::function<AdDisplay&()> display;
    BannerFormat bannerFormat;
    bool isInterstitialLoaded = false;
    bool isShowing = false;
};

}  // namespace Platform
