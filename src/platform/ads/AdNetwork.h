#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Platform {

struct AdError {
    int code = 0;
    std::string description;
};

struct BannerFormat {
    enum class Size { Smart, Banner, Large, Rectangle, Custom };

    Size size = Size::Banner;
    int width = 0;  // of a custom size, in density-independent pixels
    int height = 0;
    bool isAtBottom = true;
};

// What the game expects of an ad network. The application connects one through Engine::Wire.
// The notices may be raised on any thread.
class AdNetwork {
public:
    struct BannerNotices {
        Engine::Event<> loaded, clicked, screenPresented, screenDismissed, leftApplication;
        Engine::Event<const AdError&> loadFailed;
    };
    struct InterstitialNotices {
        Engine::Event<> ready, opened, showSucceeded, clicked, closed;
        Engine::Event<const AdError&> loadFailed, showFailed;
    };
    struct RewardedNotices {
        Engine::Event<> opened, started, ended, closed;
        Engine::Event<bool> availabilityChanged;
        Engine::Event<const std::string&> rewarded;  // the placement's name
        Engine::Event<const AdError&> showFailed;
    };

    virtual ~AdNetwork() = default;

    virtual void Init(const std::string& appKey) = 0;
    virtual void SetAdaptersDebug(bool /*isOn*/) {}
    virtual void ValidateIntegration() {}

    // A banner appears as soon as it has loaded.
    virtual void LoadBanner(const BannerFormat& format) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    // The network loads these by itself.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    BannerNotices banner;
    InterstitialNotices interstitial;
    RewardedNotices rewardedVideo;
};

}  // namespace Platform
