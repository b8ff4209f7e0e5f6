/*
 * Fits four ad networks to the video interface, and one of them to the banner interface as well.
 * Callers come in through the public calls of VideoProvider, which pass the ad type on to the
 * private overrides here. The video states live in that base class; the networks differ in when
 * they initialise, check the connection and record a state.
 */
#pragma once

#include "services/ads/providers/VideoProvider.h"

// Networks with nothing behind them yet. Each is always ready and finishes an ad at once, without showing one.
namespace Services::Ads {

class AdMobProvider final : public VideoProvider {
public:
    using VideoProvider::VideoProvider;

    Provider provider() const override { return Provider::AdMob; }

private:
    void SetUp() override;
    bool IsReady(AdType type) override;
    void Request(AdType type) override;
    void Show(AdType type) override;
};

class AdColonyProvider final : public VideoProvider {
public:
    using VideoProvider::VideoProvider;

    Provider provider() const override { return Provider::AdColony; }
    void Initialize() override;
    void EnableAllCallbacks() { areCallbacksEnabled = true; }

    // Set by Initialize and not cleared again.
    bool areCallbacksEnabled = false;

private:
    bool IsReady(AdType) override { return true; }
    // Records nothing, so the state stays as it was until Show.
    void Request(AdType) override {}
    void Show(AdType type) override;
};

class VantaAdsProvider final : public VideoProvider {
public:
    using VideoProvider::VideoProvider;

    Provider provider() const override { return Provider::VantaAds; }
    // Holds without any call to Initialize, which this class's own methods never make.
    bool IsInialized() const override { return true; }

private:
    bool IsReady(AdType type) override;
    void Request(AdType type) override;
    void Show(AdType type) override;
};

class FacebookAdNetworkProvider final : public VideoProvider, public IBannerAd {
public:
    using VideoProvider::VideoProvider;

    Provider provider() const override { return Provider::FacebookAdNetwork; }

    // Position, size and offsets are ignored. A repeated call puts even a finished banner back to
    // Loading.
    void InitBanner(BannerPositon, BannerSize, int, int) override { stateBanner = AdState::Loading; }
    AdState GetStateBanner() override { return stateBanner; }
    void ShowBanner() override;
    void HideBanner() override;

private:
    bool IsReady(AdType type) override;
    void Request(AdType type) override;
    void Show(AdType type) override;

    // Separate from the two video states. While it is None, before InitBanner, showing and hiding
    // only log.
    AdState stateBanner = AdState::None;
};

}  // namespace Services::Ads
