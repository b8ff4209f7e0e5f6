#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/MainThread.h"
#include "services/ads/providers/VideoProvider.h"

namespace Services::Ads {

// Drives the platform's ad network, and turns its notices into states on the main thread.
class IronSourceProvider final : public VideoProvider, public IBannerAd, public Tracked {
public:
    using VideoProvider::VideoProvider;

    Provider provider() const override { return Provider::IronSource; }

    void InitBanner(BannerPositon positon, BannerSize size, int width, int height) override;
    AdState GetStateBanner() override { return stateBanner; }
    void ShowBanner() override;
    void HideBanner() override;

private:
    void SetUp() override;
    bool IsReady(AdType type) override;
    void Request(AdType type) override;
    void Show(AdType type) override;

    void ListenToBanners();
    void ListenToInterstitials();
    void ListenToRewardedVideos();
    // Logs the line and applies the effect on the main thread. One queue keeps a reward ahead of its close.
    void Notice(std::string line, std::function<void()> effect = {});

    std::shared_ptr<ActionQueue> mainThread;
    AdState stateBanner = AdState::None;
    bool isReward = false;
};

}  // namespace Services::Ads
