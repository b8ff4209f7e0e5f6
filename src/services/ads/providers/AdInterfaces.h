#pragma once

#include "services/ads/AdTypes.h"

// A provider implements the interfaces of the ad types that it serves.
namespace Services::Ads {

class AdProviderBase;

class IProvider {
public:
    virtual ~IProvider() = default;
    virtual AdProviderBase& This() = 0;
};

class IInterstitialVideo : public virtual IProvider {
public:
    virtual AdState GetStateInterstitial() = 0;
    virtual bool IsReadyInterstitial() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
};

class IRewardedVideo : public virtual IProvider {
public:
    virtual AdState GetStateRewarded() = 0;
    virtual bool IsReadyRewardedVideo() = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
};

class IBannerAd : public virtual IProvider {
public:
    // Width and height count only for the custom size.
    virtual void InitBanner(BannerPositon positon, BannerSize size, int width, int height) = 0;
    virtual AdState GetStateBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Services::Ads
