#pragma once

#include <functional>

#include "platform/ads/AdNetwork.h"

namespace Platform {

// Where the placeholder network's ads appear. The interface floor implements it.
class AdDisplay {
public:
    struct FullScreenAd {
        float seconds = 0;
        bool isRewarded = false;
        std::function<void()> onEnded;   // it has run its length; never called after an early close
        std::function<void()> onClosed;  // always called, and last
    };

    virtual ~AdDisplay() = default;

    virtual void ShowFullScreen(FullScreenAd ad) = 0;
    virtual void ShowBanner(const BannerFormat& format) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Platform
