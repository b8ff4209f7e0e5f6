#pragma once

#include "services/ads/providers/AdProviderBase.h"

namespace Services::Ads {

// A provider of both interstitials and rewarded videos. The two mostly work alike, so a subclass writes each
// operation once and is told the type.
class VideoProvider : public AdProviderBase, public IInterstitialVideo, public IRewardedVideo {
public:
    using AdProviderBase::AdProviderBase;

    bool IsInialized() const override { return isInit; }
    void Initialize() override;

    AdState GetStateInterstitial() final { return RefreshedState(AdType::Interstitial); }
    bool IsReadyInterstitial() final { return IsReady(AdType::Interstitial); }
    void RequestInterstitial() final { Request(AdType::Interstitial); }
    void ShowInterstitial() final { Show(AdType::Interstitial); }

    AdState GetStateRewarded() final { return RefreshedState(AdType::RewardedVideo); }
    bool IsReadyRewardedVideo() final { return IsReady(AdType::RewardedVideo); }
    void RequestRewardedVideo() final { Request(AdType::RewardedVideo); }
    void ShowRewardedVideo() final { Show(AdType::RewardedVideo); }

protected:
    // Runs once, from Initialize.
    virtual void SetUp() {}
    virtual bool IsReady(AdType type) = 0;
    virtual void Request(AdType type) = 0;
    virtual void Show(AdType type) = 0;

    AdState& state(AdType type) { return type == AdType::Interstitial ? stateInterstitial : stateRewarded; }
    // False when offline, which the type's state then records as `offlineState`.
    bool CheckOnline(AdType type, AdState offlineState = AdState::NoConnection);
    void Dispatch(AdType type, AdState dispatched);
    // Takes the state and tells the manager.
    void Report(AdType type, AdState newState);

    bool isInit = false;

private:
    AdState RefreshedState(AdType type);

    AdState stateInterstitial = AdState::None;
    AdState stateRewarded = AdState::None;
};

}  // namespace Services::Ads
